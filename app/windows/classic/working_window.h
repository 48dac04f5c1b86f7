#pragma once
// "Show Working": how the last solution calculation was reached, and this run's
// calculations, newest first, for copying.

#include <windows/common/layout_window.h>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace titrava {

class WorkingWindow : public LayoutWindow {
    Q_OBJECT
public:
    WorkingWindow(const WindowServices& services, QWidget* owner);
    bool load() override
    {
        refresh();
        return true;
    }

public slots:
    // Shows the run's workings as they are now.
    void refresh();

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
    void setTexts() override;
    void raised(bool opening) override;

    Controls ui_;
};

}  // namespace titrava
