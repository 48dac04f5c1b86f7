#pragma once
// Waits for a top-level window with a given title to be mapped on the X display.
// It listens for the map notifications of the root window's children, so it must be
// created before the program that maps the window is started.

#include <string>

struct _XDisplay;

namespace titrava::bench {

class MapWaiter {
public:
    MapWaiter();  // opens $DISPLAY; throws std::runtime_error when there is none
    ~MapWaiter();
    MapWaiter(const MapWaiter&) = delete;
    MapWaiter& operator=(const MapWaiter&) = delete;

    // True when a window titled `title` was mapped within the timeout.
    bool waitForMap(const std::string& title, double timeoutSeconds);
    // Drops the notifications already queued.
    void drain();

private:
    bool nextEvent(double timeoutSeconds);

    _XDisplay* display_ = nullptr;
};

}  // namespace titrava::bench
