#include "decimal_scan.h"
#include <logic/numbers/numbers.h>

#include <cmath>
#include <string>

namespace titrava {
namespace {

bool skippedInField(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

int digitValue(char c, int base)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

Failure notANumber()
{
    return fail(std::string(kNotANumber));
}

Failure beyondRange()
{
    return fail(std::string(kBeyondRange));
}

// "&H1F" or "&O17": a non-negative integer; every character after the prefix is a digit.
Result<double> readRadixInteger(std::string_view t, int base)
{
    if (t.size() == 2)
        return notANumber();
    double value = 0.0;
    for (std::size_t i = 2; i < t.size(); ++i) {
        const int d = digitValue(t[i], base);
        if (d < 0)
            return notANumber();
        value = value * base + d;
        if (std::isinf(value))
            return beyondRange();
    }
    return value;
}

}  // namespace

Result<double> readInputNumber(std::string_view text, char decimalSeparator)
{
    std::string t;
    t.reserve(text.size());
    for (const char c : text)
        if (!skippedInField(c))
            t.push_back(c);
    if (t.empty())
        return 0.0;

    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h')
            return readRadixInteger(t, 16);
        if (t[1] == 'O' || t[1] == 'o')
            return readRadixInteger(t, 8);
    }
    // The point always works, so a number copied from elsewhere reads in any region.
    const auto scanned = detail::scanDecimal(t, 0, {'.', true, decimalSeparator});
    if (!scanned.found || scanned.end != t.size())
        return notANumber();
    if (scanned.overflow)
        return beyondRange();
    return scanned.value;
}

}  // namespace titrava
