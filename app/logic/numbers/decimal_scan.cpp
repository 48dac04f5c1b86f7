#include "decimal_scan.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace titrava::detail {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Beyond this the exponent saturates: far outside any double whatever the mantissa length.
constexpr std::int64_t kExponentCap = 1'000'000'000;

struct Mantissa {
    std::string digits;         // significant digits, no leading zeros
    std::int64_t pointPos = 0;  // decimal exponent of the digit after the last one
    bool found = false;
};

std::size_t scanMantissa(std::string_view t, std::size_t i, const DecimalSyntax& syntax,
                         Mantissa& m)
{
    std::int64_t fractionDigits = 0;
    bool seenPoint = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (isDigit(c)) {
            m.found = true;
            if (!m.digits.empty() || c != '0')
                m.digits.push_back(c);
            if (seenPoint)
                ++fractionDigits;
        } else if (!seenPoint &&
                   (c == syntax.point || (syntax.otherPoint != '\0' && c == syntax.otherPoint))) {
            seenPoint = true;
        } else {
            break;
        }
    }
    m.pointPos = -fractionDigits;
    return i;
}

// Returns the position after the exponent, or i unchanged when none follows.
std::size_t scanExponent(std::string_view t, std::size_t i, bool allowD, std::int64_t& exponent)
{
    if (i >= t.size())
        return i;
    const char e = t[i];
    if (!(e == 'E' || e == 'e' || (allowD && (e == 'D' || e == 'd'))))
        return i;
    std::size_t j = i + 1;
    bool negative = false;
    if (j < t.size() && (t[j] == '+' || t[j] == '-'))
        negative = t[j++] == '-';
    if (j >= t.size() || !isDigit(t[j]))
        return i;
    std::int64_t value = 0;
    for (; j < t.size() && isDigit(t[j]); ++j)
        value = value >= kExponentCap ? kExponentCap : value * 10 + (t[j] - '0');
    exponent = negative ? -value : value;
    return j;
}

double convert(const Mantissa& m, std::int64_t exponent, bool& overflow)
{
    if (m.digits.empty())
        return 0.0;
    // Digits before the point in d.ddd form: the decimal exponent of the leading digit.
    const std::int64_t count = static_cast<std::int64_t>(m.digits.size());
    const std::int64_t lead = exponent + m.pointPos + count - 1;
    if (lead > 400) {
        overflow = true;
        return 0.0;
    }
    if (lead < -400)
        return 0.0;
    std::string text = "0." + m.digits + "e" + std::to_string(lead + 1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        overflow = lead > 0;
        return 0.0;
    }
    return value;
}

}  // namespace

ScannedDecimal scanDecimal(std::string_view text, std::size_t pos, DecimalSyntax syntax)
{
    ScannedDecimal r;
    std::size_t i = pos;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    Mantissa m;
    i = scanMantissa(text, i, syntax, m);
    if (!m.found)
        return r;
    std::int64_t exponent = 0;
    i = scanExponent(text, i, syntax.exponentD, exponent);
    r.found = true;
    r.end = i;
    r.value = convert(m, exponent, r.overflow);
    if (negative && !r.overflow)
        r.value = -r.value;
    return r;
}

}  // namespace titrava::detail
