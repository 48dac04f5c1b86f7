#pragma once
// The program's modes that run without any window, each a row of the table of modes
// (command_modes.h).

#include <optional>

namespace titrava {

// Runs the mode that the arguments ask for and returns its exit status; nothing when
// the program should open its windows. No display is needed: only a mode asked for a picture
// makes a QApplication, on the offscreen platform; the other modes make a core application
// only.
std::optional<int> runCommandLine(int argc, char* argv[]);

// While the windows' application is made, a fatal error of Qt's (no display, a platform that
// does not exist) is told as the program's own and ends it with status 1 instead of an abort.
// Qt's text is kept; the guard ends when the object goes.
class WindowStartGuard {
public:
    WindowStartGuard();
    ~WindowStartGuard();
    WindowStartGuard(const WindowStartGuard&) = delete;
    WindowStartGuard& operator=(const WindowStartGuard&) = delete;
};

}  // namespace titrava
