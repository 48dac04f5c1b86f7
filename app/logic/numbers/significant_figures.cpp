#include <logic/numbers/numbers.h>
#include <logic/numbers/significant_figures.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace titrava {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A finite non-zero magnitude as its shortest round-trip digits and the decimal exponent of
// the first one: 0.0125 is "125", -2.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal shortestDecimal(double magnitude)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    Decimal d;
    for (const char c : text.substr(0, e))
        if (isDigit(c))
            d.digits.push_back(c);
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return d;
}

// Keeps `count` digits (at least 0), rounding half up; a carry may add a leading digit.
Decimal keepDigits(Decimal d, int count)
{
    if (count < 0)
        return Decimal{"0", d.exponent + 1};
    if (static_cast<int>(d.digits.size()) <= count) {
        d.digits.append(static_cast<std::size_t>(count) - d.digits.size(), '0');
        return d;
    }
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (!up)
        return d;
    int i = count - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
        d.digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {
        // 9.99 kept to two digits is 10: one more place before the point.
        d.digits = "1" + d.digits;
        if (count > 0)
            d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

std::string superscript(int n)
{
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = n < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(n)))
        out += kDigits[c - '0'];
    return out;
}

// A non-zero value's digits, already kept to `figures`, in standard form.
std::string standardForm(const std::string& sign, const Decimal& d, int figures,
                         char decimalSeparator)
{
    std::string mantissa = d.digits.substr(0, 1);
    if (figures > 1)
        mantissa += decimalSeparator + d.digits.substr(1);
    return sign + mantissa + " × 10" + superscript(d.exponent);
}

}  // namespace

std::optional<int> significantFiguresOf(std::string_view text, char decimalSeparator)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    int figures = 0;
    int digits = 0;
    bool leading = true;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            if (c != '0')
                leading = false;
            if (!leading)
                ++figures;
        } else if ((c == '.' || c == decimalSeparator) && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j == text.size())
            return std::nullopt;
        for (; j < text.size(); ++j)
            if (!isDigit(text[j]))
                return std::nullopt;
    }
    // A zero is written to as many places as it shows: "0.0" has one figure, "0.00" two.
    if (figures == 0) {
        const auto point = text.find_first_of(std::string{'.', decimalSeparator});
        const auto end = std::min(i, text.size());
        figures = point == std::string_view::npos || point >= end
                      ? 1
                      : std::max(1, static_cast<int>(end - point - 1));
    }
    return figures;
}

std::string formatSignificant(double value, int figures, char decimalSeparator)
{
    if (!std::isfinite(value))
        return formatDouble(value, decimalSeparator);
    figures = std::clamp(figures, 1, 15);
    std::string sign = std::signbit(value) && value != 0 ? "-" : "";
    Decimal d =
        value == 0 ? Decimal{"0", 0} : keepDigits(shortestDecimal(std::fabs(value)), figures);
    const std::string sep(1, decimalSeparator);
    if (value != 0 && (d.exponent < -4 || d.exponent >= 6))
        return standardForm(sign, d, figures, decimalSeparator);
    if (value == 0)
        d.digits = std::string(static_cast<std::size_t>(figures), '0');
    if (d.exponent < 0)
        return sign + "0" + sep + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') +
               d.digits;
    const auto whole = static_cast<std::size_t>(d.exponent + 1);
    if (d.digits.size() <= whole)
        return sign + d.digits + std::string(whole - d.digits.size(), '0');
    return sign + d.digits.substr(0, whole) + sep + d.digits.substr(whole);
}

std::string formatStandardForm(double value, int figures, char decimalSeparator)
{
    if (!std::isfinite(value))
        return formatDouble(value, decimalSeparator);
    if (value == 0)
        return "0";
    figures = std::clamp(figures, 1, 15);
    const std::string sign = std::signbit(value) ? "-" : "";
    return standardForm(sign, keepDigits(shortestDecimal(std::fabs(value)), figures), figures,
                        decimalSeparator);
}

double roundHalfUp(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    decimals = std::clamp(decimals, 0, 15);
    const Decimal d = shortestDecimal(std::fabs(value));
    const Decimal kept = keepDigits(d, d.exponent + 1 + decimals);
    std::string text = "0";
    if (!kept.digits.empty() && kept.digits != "0")
        text = kept.digits + "e" +
               std::to_string(kept.exponent - static_cast<int>(kept.digits.size()) + 1);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return std::signbit(value) ? -out : out;
}

}  // namespace titrava
