#pragma once
// A small fixed window named as designed, with an OK button that Enter and Esc press and that
// closes it, no minimise or maximise button, and the program's icon.

#include <windows/common/program_window.h>

class QPushButton;

namespace titrava {

class DialogWindow : public ProgramWindow {
    Q_OBJECT
protected:
    // Owned by (shown above) `owner`.
    DialogWindow(const WindowServices& services, QWidget* owner, const char* name);

    void setOkButton(QPushButton* button);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* ok_ = nullptr;
};

}  // namespace titrava
