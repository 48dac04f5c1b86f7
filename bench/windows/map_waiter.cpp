#include "map_waiter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <stdexcept>
#include <sys/select.h>

namespace titrava::bench {

namespace {

std::string windowTitle(Display* display, Window window)
{
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

}  // namespace

MapWaiter::MapWaiter() : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        throw std::runtime_error("no X display: run under xvfb-run");
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

MapWaiter::~MapWaiter()
{
    XCloseDisplay(display_);
}

bool MapWaiter::nextEvent(double timeoutSeconds)
{
    if (XPending(display_) > 0)
        return true;
    const int fd = ConnectionNumber(display_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval timeout{
        static_cast<time_t>(timeoutSeconds),
        static_cast<suseconds_t>((timeoutSeconds - static_cast<long>(timeoutSeconds)) * 1e6)};
    return select(fd + 1, &readable, nullptr, nullptr, &timeout) > 0 && XPending(display_) > 0;
}

bool MapWaiter::waitForMap(const std::string& title, double timeoutSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (Clock::now() < deadline) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (!nextEvent(left))
            continue;
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && windowTitle(display_, event.xmap.window) == title)
            return true;
    }
    return false;
}

void MapWaiter::drain()
{
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

}  // namespace titrava::bench
