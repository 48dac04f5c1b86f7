#pragma once
// The command line's exports: --plot HEADING --element X [--png F] [--svg F] [--csv F], and
// --table-csv FILE. Each writes the files the data table window writes, without a display.

#include <logic/cli/command_modes.h>

namespace titrava {

extern const ModeRow kPlotMode;
extern const ModeRow kTableCsvMode;

}  // namespace titrava
