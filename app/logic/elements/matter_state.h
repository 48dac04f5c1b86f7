#pragma once
// The state of an element at a temperature, from its melting and boiling points.

#include <logic/numbers/result.h>

#include <optional>
#include <string>
#include <string_view>

namespace titrava {

enum class MatterState { Solid, Liquid, Gas, Unknown };

inline constexpr double kRoomTemperature = 298.15;  // kelvin
inline constexpr double kHighestTemperature = 6000.0;

// Below the melting point solid, from it to below the boiling point liquid, from the boiling
// point on gas. A boiling point at or below the melting point is sublimation (arsenic at
// 887 K): solid below it, gas from it. Unknown where the point that decides is missing: with
// no boiling point, an element above its melting point; with no melting point, one below its
// boiling point.
MatterState stateAt(std::optional<double> meltingPoint, std::optional<double> boilingPoint,
                    double kelvin);

// "solid", "liquid", "gas", "unknown": as the command line names the state.
std::string_view stateKey(MatterState state);

// The name in the user's language: "Solid".
std::string stateName(MatterState state);

// A temperature typed in kelvin: one number from 0 to kHighestTemperature, the point or the
// region's separator as its decimal point.
Result<double> readKelvin(std::string_view text, char decimalSeparator);

}  // namespace titrava
