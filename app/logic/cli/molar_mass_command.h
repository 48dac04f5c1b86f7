#pragma once
// titrava --molar-mass FORMULA...: the composition table and molar mass of each formula,
// without any window.

#include <logic/cli/command_modes.h>
#include <logic/conventions/convention.h>
#include <logic/elements/module1.h>

#include <ostream>
#include <string>
#include <vector>

namespace titrava {

extern const ModeRow kMolarMassMode;

// For each formula, in order, weighed under the convention c: its composition table
// (TableLayout::Columns), its formulaMassWorking, which names c, and the line
// "Molar mass of <formula>: <mass> g/mol" on out, a blank line between two formulas; or
// "titrava: <formula>: column <n>: <cause>" on err. Returns the exit status: 0 when every
// formula was read, 1 otherwise (also when there is none).
int runMolarMassCommand(const Module1& m, const std::vector<std::string>& formulas,
                        char decimalSeparator, const Convention& c, std::ostream& out,
                        std::ostream& err);

}  // namespace titrava
