#pragma once
// Significant figures as school mark schemes count and round them: an answer is given to the
// significant figures of the least precise datum it was worked from.

#include <optional>
#include <string>
#include <string_view>

namespace titrava {

// The significant figures of a number as it was written: every digit from the first non-zero
// one, trailing zeros included, since a pupil who writes "250" or "25.0" means them:
// "25" 2, "25.0" 3, "0.100" 3, "250" 3, "1.2e3" 2, "0.0" 1, "-4.50" 3. The point or the
// region's separator may mark the decimals. Nothing when the text (blanks around it allowed)
// is not one number.
std::optional<int> significantFiguresOf(std::string_view text, char decimalSeparator);

// value to `figures` significant figures (1 to 15), rounded half away from zero on its
// shortest decimal form (2.675 to 3 figures is 2.68), trailing zeros kept: 0.08 to 2 figures
// "0.080", 14.04 to 2 "14", 1234 to 2 "1200". Below 1e-4 and from 1e6 on, in standard form
// with a multiplication sign and superscript exponent: "1.2 × 10⁻⁷". Not-a-number and
// infinities as the default text writes them.
std::string formatSignificant(double value, int figures, char decimalSeparator);
// The same always in standard form, as the axis of a chart labels all its ticks alike:
// 500000 to 1 figure "5 × 10⁵", 0.5 to 2 "5.0 × 10⁻¹"; 0 as "0".
std::string formatStandardForm(double value, int figures, char decimalSeparator);

// value rounded half away from zero on its shortest decimal form to `decimals` (0 to 15)
// decimal places: 35.45 to 1 is 35.5, 2.5 to 0 is 3.
double roundHalfUp(double value, int decimals);

}  // namespace titrava
