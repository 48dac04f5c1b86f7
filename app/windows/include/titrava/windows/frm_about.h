#pragma once
// The about box: the program's title and version, fixed notices, and a way to the
// system's information tool.

#include <titrava/windows/dialog_window.h>

class QLabel;
class QPushButton;

namespace titrava {

class Program;

class FrmAbout : public DialogWindow {
    Q_OBJECT
public:
    struct Controls {
        QLabel* picIcon = nullptr;
        QLabel* lblTitle = nullptr;
        QLabel* lblVersion = nullptr;
        QLabel* lblDescription = nullptr;
        QLabel* lblDisclaimer = nullptr;
        QLabel* Label2 = nullptr;
        QPushButton* cmdOK = nullptr;
        QPushButton* cmdSysInfo = nullptr;
    };

    explicit FrmAbout(Program& program);
    bool loaded() const { return true; }

    // Starts the system information tool, or says that there is none.
    void StartSysInfo();

    Controls ui;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    void load();

    Program& program_;
};

// The message shown when no system information tool can be started.
inline const QString kSysInfoUnavailable =
    QStringLiteral("System Information Is Unavailable At This Time");

}  // namespace titrava
