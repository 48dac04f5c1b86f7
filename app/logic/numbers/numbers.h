#pragma once
// The ways the program reads and writes numbers. Each reader is total: it never throws
// and reports what its callers need to tell apart.

#include <logic/numbers/result.h>

#include <optional>
#include <string>
#include <string_view>

namespace titrava {

// Reads an input field: blanks, tabs and line feeds anywhere are skipped, then the rest must
// be one number: sign, digits, the point or the regional decimal separator (one of them,
// once), an exponent with E or D; or "&H" / "&O" followed by a hexadecimal / octal integer.
// A field of blanks only reads 0. Anything else fails with kNotANumber ("12abc" is never read
// as 12), and a number beyond the double range with kBeyondRange.
Result<double> readInputNumber(std::string_view text, char decimalSeparator);
inline constexpr std::string_view kNotANumber = "not a number";
inline constexpr std::string_view kBeyondRange = "a number too large to compute with";

// Reads a table cell for plotting: leading blanks, sign, digits with at most one ".",
// exponent. Nothing when the text does not begin with a number or the number does not fit
// single precision: such a cell is a missing value, not 0.
std::optional<float> readCellNumber(std::string_view text);

// Reads an atomic mass cell: the whole text (blanks around it allowed) is one number
// written with the regional decimal separator. The empty text is 0; any other text that
// is not such a number, or lies beyond the double range, gives nothing.
std::optional<double> readRegionalNumber(std::string_view text, char decimalSeparator);

// Reads an atomic mass, at load and in every calculation alike: one number written with the
// point, which data files use whatever the region, or with the region's own separator. The
// empty text is no mass. "1,008" is a mass in a comma region but not in a point region, where
// the comma groups thousands.
std::optional<double> readAtomicMass(std::string_view text, char decimalSeparator);
// Digits after the decimal separator of a mass text as readAtomicMass reads it ("22.990" 3,
// "207.2" 1, "145" 0).
int atomicMassDecimals(std::string_view text, char decimalSeparator);

// The default text of a number: at most 7 (single) or 15 (double) significant digits,
// no trailing zeros, no grouping, a leading "0" before the separator, and exponent form
// ("1.234568E+07", "1E-05") when the decimal exponent is below -4 or reaches the digit
// count.
std::string formatSingle(float value, char decimalSeparator = '.');
std::string formatDouble(double value, char decimalSeparator = '.');
// The same with at most `digits` (1 to 7) significant digits, in exponent form when the rule
// above asks for it at that digit count or when `exponent` is set.
std::string formatSingleDigits(float value, int digits, char decimalSeparator, bool exponent);

// A number as a data file stores it, with the point, shown in the region's form: "7.874" is
// "7,874" with the comma. Any text that is not one plain decimal number stays as it is.
std::string regionalText(std::string_view stored, char decimalSeparator);

// A fixed number of decimals, rounded to nearest: formatFixed(58.4428, 2) is "58.44".
std::string formatFixed(double value, int decimals, char decimalSeparator = '.');

}  // namespace titrava
