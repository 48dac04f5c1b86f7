#pragma once
// A property's unit, read from its heading ("Melting point /K"), and the other units a
// property can be shown in: K, °C and °F for temperatures, eV and kJ mol⁻¹ for energies.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// A heading's words and its unit, split at " /": {"Melting point", "K"}. A heading without a
// unit ("Discovery year") is all words.
struct HeadingParts {
    std::string_view name;
    std::string_view unit;
};
HeadingParts splitHeading(std::string_view heading);

// A unit as the file writes it, in ASCII, as a reader expects to see it: "g cm-3" is
// "g cm⁻³", "uOhm cm" "µΩ cm", "10^-6 K-1" "10⁻⁶ K⁻¹".
std::string displayUnit(std::string_view fileUnit);

// The number a property's cell stores; nothing for an empty cell or one that is no number.
std::optional<double> propertyValue(std::string_view stored);

enum class Unit { AsStored, Kelvin, Celsius, Fahrenheit, ElectronVolt, KilojoulePerMole };

// The units the property of this heading can be shown in, its own first: {Kelvin, Celsius,
// Fahrenheit} for "/K", {ElectronVolt, KilojoulePerMole} for "/eV", {AsStored} otherwise.
std::vector<Unit> unitChoices(std::string_view heading);

// The unit's symbol as shown: "K", "°C", "°F", "eV", "kJ mol⁻¹"; for AsStored the heading's
// own unit in display form (empty for a heading without one).
std::string unitSymbol(Unit unit, std::string_view heading);

// A value as stored, in `unit`. A heading whose words end in "range" ("Liquid range /K") is a
// difference of temperatures: 1 K is 1 °C and 1.8 °F. Nothing when the property is not offered
// in that unit.
std::optional<double> convertValue(double stored, std::string_view heading, Unit unit);

// A stored text in `unit`, as precise as its source: temperatures keep the decimals they were
// given (1811 K is 1538 °C, 234.32 K is -38.83 °C), energies their significant figures, at
// most six (7.9024 eV is 762.47 kJ mol⁻¹). In its own unit the stored text itself; empty for a
// cell without a number or a unit the property is not offered in.
std::string convertedText(std::string_view stored, std::string_view heading, Unit unit,
                          char decimalSeparator);

}  // namespace titrava
