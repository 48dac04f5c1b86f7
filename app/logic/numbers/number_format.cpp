#include <logic/numbers/numbers.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace titrava {
namespace {

struct Digits {
    std::string digits;  // significant digits, no trailing zeros
    int exponent = 0;    // decimal exponent of the first digit
};

template <typename T>
Digits roundedDigits(T value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Digits d;
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits.push_back(c);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return d;
}

std::string exponentForm(const Digits& d, char separator)
{
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) {
        s += separator;
        s += d.digits.substr(1);
    }
    const int magnitude = std::abs(d.exponent);
    s += d.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10)
        s += '0';
    s += std::to_string(magnitude);
    return s;
}

std::string fixedForm(const Digits& d, char separator)
{
    const auto count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return std::string("0") + separator + std::string(-d.exponent - 1, '0') + d.digits;
    if (count <= d.exponent + 1)
        return d.digits + std::string(d.exponent + 1 - count, '0');
    return d.digits.substr(0, d.exponent + 1) + separator + d.digits.substr(d.exponent + 1);
}

template <typename T>
std::string format(T value, int precision, char separator, bool alwaysExponent = false)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";
    const Digits d = roundedDigits(std::fabs(value), precision);
    const bool exponent = alwaysExponent || d.exponent < -4 || d.exponent >= precision;
    const std::string body = exponent ? exponentForm(d, separator) : fixedForm(d, separator);
    return value < 0 ? "-" + body : body;
}

}  // namespace

std::string formatSingle(float value, char decimalSeparator)
{
    return format(value, 7, decimalSeparator);
}

std::string formatSingleDigits(float value, int digits, char decimalSeparator, bool exponent)
{
    return format(value, std::clamp(digits, 1, 7), decimalSeparator, exponent);
}

std::string formatDouble(double value, char decimalSeparator)
{
    return format(value, 15, decimalSeparator);
}

std::string formatFixed(double value, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return format(value, 15, decimalSeparator);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 17));
    std::string text(buffer, result.ptr);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);  // no "-0.00"
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = decimalSeparator;
    return text;
}

}  // namespace titrava
