#pragma once
// Reading the atomic-mass cells of record 0, shared by the molar mass calculator and the
// formula reader.

#include <optional>
#include <string_view>

namespace titrava::detail {

// The mass in a cell, written in the region's form or with the point, which the shipped
// data file uses whatever the region. The empty text reads 0; other non-numbers nothing.
std::optional<double> ReadAtomicMass(std::string_view text, char separator);

// Digits after the decimal separator of a mass text ("22.990" 3, "207.2" 1, "145" 0).
int DecimalPlaces(std::string_view text, char separator);

}  // namespace titrava::detail
