#pragma once
// A small fixed window named as designed, with an OK button that Enter and Esc press and that
// closes it, no minimise or maximise button, and the program's icon.

#include <QWidget>

class QPushButton;

namespace titrava {

class DialogWindow : public QWidget {
    Q_OBJECT
public:
    // Owned by (shown above) `owner`.
    DialogWindow(QWidget* owner, const char* name);

protected:
    void setOkButton(QPushButton* button);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* ok_ = nullptr;
};

}  // namespace titrava
