#pragma once
// "Show Working": how the last solution calculation was reached, and this run's
// calculations, newest first, for copying.

#include <windows/common/window_services.h>

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace titrava {

class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, shown above `owner`.
    WorkingWindow(const WindowServices& services, QWidget* owner);
    bool load()
    {
        refresh();
        return true;
    }

public slots:
    void showAndRaise();
    // Shows the run's workings as they are now.
    void refresh();

protected:
    // A change of language sets every text again (setTexts).
    void changeEvent(QEvent* event) override;

private:
    // The controls, each also named (objectName).
    struct Controls {
        QLabel* lastCaption = nullptr;
        QLabel* lastLabel = nullptr;  // the newest working
        QLabel* historyCaption = nullptr;
        QPlainTextEdit* historyText = nullptr;
        QPushButton* copyButton = nullptr;
    };

    void buildLayout();
    // Every text the window shows, set again whenever the language changes.
    void setTexts();

    WindowServices services_;
    Controls ui_;
};

}  // namespace titrava
