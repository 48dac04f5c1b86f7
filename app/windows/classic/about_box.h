#pragma once
// The about box: the program's title and version, fixed notices, and a way to the
// system's information tool.

#include <windows/common/dialog_window.h>

class QLabel;
class QPushButton;

namespace titrava {

class AboutBox : public DialogWindow {
    Q_OBJECT
public:
    // Builds the window from its design, owned by (shown above) `owner`.
    AboutBox(const WindowServices& services, QWidget* owner);
    // The load step: title and version. The window always stays.
    bool load();

    // Starts the system information tool, or says that there is none.
    void startSysInfo();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The controls, each also named as designed (objectName).
    struct Controls {
        QLabel* icon = nullptr;
        QLabel* titleLabel = nullptr;
        QLabel* versionLabel = nullptr;
        QLabel* descriptionLabel = nullptr;
        QLabel* disclaimerLabel = nullptr;
        QLabel* authorLabel = nullptr;
        QPushButton* okButton = nullptr;
        QPushButton* sysInfoButton = nullptr;
    };

    void buildLayout();
    void setTexts() override;

    Controls ui_;
};

// The message shown when no system information tool can be started, in the user's language.
QString sysInfoUnavailableText();

}  // namespace titrava
