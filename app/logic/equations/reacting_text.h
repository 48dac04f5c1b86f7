#pragma once
// The summary and the working of reacting quantities already worked out.

#include <logic/equations/reacting_quantities.h>

#include <string>

namespace titrava::detail {

// An answer as the settings round it: to `figures` significant figures, or to their fixed
// decimals.
std::string answerText(double value, int figures, const ReactionSettings& settings);
// A molar mass as the working shows it: two decimals at most.
std::string molarMassText(double molarMass, char decimalSeparator);
// The places the working gives the molar mass of `formula`: the convention's (159.60, 159.5,
// 160), two at most; -1 where the settings do not say, and the mass keeps the decimals it has.
int molarMassPlaces(const Formula& formula, const ReactionSettings& settings);
// `molarMass` to `places`, or as molarMassText where places is -1.
std::string molarMassText(double molarMass, int places, char decimalSeparator);
// The atom economy, which rests on no datum.
std::string atomEconomyText(double percent, const ReactionSettings& settings);

void writeReactingText(const BalancedEquation& balanced, const ReactionSettings& settings,
                       ReactingQuantities& quantities);

}  // namespace titrava::detail
