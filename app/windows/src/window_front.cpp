#include <titrava/windows/window_front.h>

#include <QWidget>

namespace titrava {

void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace titrava
