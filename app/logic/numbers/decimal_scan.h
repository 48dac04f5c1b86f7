#pragma once
// Shared scanner for the decimal readers: finds the longest decimal number at a position
// and converts it with correct rounding, telling overflow from underflow.

#include <cstddef>
#include <string_view>

namespace titrava::detail {

struct DecimalSyntax {
    char point = '.';
    bool exponentD = false;  // D or d may introduce the exponent, as E does
    char otherPoint = '\0';  // a second character that may stand for the point; '\0' for none
};

struct ScannedDecimal {
    bool found = false;     // at least one mantissa digit
    bool overflow = false;  // beyond the double range
    double value = 0.0;
    std::size_t end = 0;  // one past the last character used
};

// Reads [sign] digits [point digits] [exponent] starting at pos; no blanks inside.
ScannedDecimal scanDecimal(std::string_view text, std::size_t pos, DecimalSyntax syntax);

}  // namespace titrava::detail
