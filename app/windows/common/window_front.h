#pragma once

class QWidget;

namespace titrava {

// Shows a window, or brings it to the front when it is already open, and gives it the focus.
// A window not shown yet opens at its designed place, moved as far as its screen needs.
void bringToFront(QWidget* window);

}  // namespace titrava
