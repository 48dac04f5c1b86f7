#include <windows/common/window_front.h>

#include <windows/common/window_zoom.h>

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
