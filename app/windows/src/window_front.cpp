#include <titrava/windows/window_front.h>

#include <titrava/windows/window_zoom.h>

#include <QWidget>

namespace titrava {

void bringToFront(QWidget* window)
{
    if (!window->isVisible())
        fitOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace titrava
