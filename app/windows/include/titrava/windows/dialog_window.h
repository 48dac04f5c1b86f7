#pragma once
// A small fixed window with a default button (Enter) and a cancel button (Esc), no
// minimise or maximise button, and the program's icon.

#include <QWidget>

class QPushButton;

namespace titrava {

class DialogWindow : public QWidget {
    Q_OBJECT
public:
    explicit DialogWindow(QWidget* owner);

protected:
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button) { cancel_ = button; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace titrava
