#include <titrava/windows/dialog_window.h>

#include <titrava/windows/controls.h>
#include <titrava/windows/program_icon.h>

#include <QKeyEvent>
#include <QPushButton>

namespace titrava {

DialogWindow::DialogWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setDefaultFont(this);
    setWindowIcon(programIcon());
}

void DialogWindow::setDefaultButton(QPushButton* button)
{
    default_ = button;
    button->setDefault(true);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    QPushButton* target = nullptr;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier)
        target = default_;
    else if (key == Qt::Key_Escape)
        target = cancel_;
    if (target && target->isEnabled()) {
        target->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace titrava
