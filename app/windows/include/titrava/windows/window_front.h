#pragma once

class QWidget;

namespace titrava {

// Shows a window, or brings it to the front when it is already open, and gives it the focus.
void bringToFront(QWidget* window);

}  // namespace titrava
