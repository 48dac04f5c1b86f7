#pragma once
// "--convention NAME", which every calculating mode of the command line takes before its own
// arguments: titrava --molar-mass --convention school-whole CuSO4.

#include <logic/conventions/convention.h>

#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

inline constexpr std::string_view kConventionOption = "--convention";

// The convention a calculating mode calculates under. "--convention NAME" among args (the
// mode's arguments, after its own option) names it and is taken out of args; without it the
// setting names it, as in the windows (commandLineConvention). Each convention file skipped is
// told on err as "titrava: warning: ...", which changes no exit status. Nothing, told on err
// as "titrava: ..." with the names known, for a missing or unknown name or the option given
// twice: the mode then exits with status 1.
std::optional<Convention> takeConvention(std::vector<std::string>& args, const QString& programDir,
                                         std::ostream& err);

}  // namespace titrava
