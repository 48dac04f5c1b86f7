#pragma once
// The program's modes that run without any window: --molar-mass, --plot, --table-csv,
// --periodic-table, --balance, --react, --version, --help.

#include <optional>

namespace titrava {

// Runs the mode that the arguments ask for and returns its exit status; nothing when
// the program should open its windows. No display is needed: only --plot and --periodic-table
// with an image make a QApplication, on the offscreen platform; the other modes make a core
// application only.
std::optional<int> runCommandLine(int argc, char* argv[]);

}  // namespace titrava
