#include <windows/common/dialog_window.h>

#include <windows/common/controls.h>
#include <windows/common/painted_controls.h>
#include <windows/common/program_icon.h>

#include <QKeyEvent>
#include <QPushButton>

namespace titrava {

DialogWindow::DialogWindow(const WindowServices& services, QWidget* owner, const char* name)
    : ProgramWindow(services, owner,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint,
                    name)
{
    setDefaultFont(this);
    setWindowIcon(programIcon());
}

void DialogWindow::setOkButton(QPushButton* button)
{
    ok_ = button;
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QWidget::close);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if ((isEnterKey(event) || event->key() == Qt::Key_Escape) && ok_ != nullptr &&
        ok_->isEnabled()) {
        ok_->click();
        return;
    }
    ProgramWindow::keyPressEvent(event);
}

}  // namespace titrava
