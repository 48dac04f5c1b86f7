#pragma once
// How Kurvex reads text, in one place for the whole library: a number in a text (a call's
// argument, a stored setting), and names and keys compared without regard to case. The variant
// rules a host sees and the chart's own settings both read text through these.

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace kurvex {

constexpr char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII letters without regard to case, every other byte as it is; a shorter text that is the
// start of a longer one comes first. Negative, zero or positive, as a comparison does.
constexpr int compareIgnoringCase(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto la = static_cast<unsigned char>(asciiLower(a[i]));
        const auto lb = static_cast<unsigned char>(asciiLower(b[i]));
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

// The order of keys that are matched without regard to case.
struct LessIgnoringCase {
    using is_transparent = void;
    constexpr bool operator()(std::string_view a, std::string_view b) const
    {
        return compareIgnoringCase(a, b) < 0;
    }
};

enum class TextNumber { Number, NotANumber, OutOfRange };

namespace detail {
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
}  // namespace detail

// Reads a whole text as a decimal number: blanks (spaces, tabs, line breaks) around it, an
// optional sign, digits with at most one '.' among them, an optional exponent (e or E, an
// optional sign, digits). Anything else, also an empty or blank text, is NotANumber. A number
// too large for a double is OutOfRange; one too small for it reads as 0.
inline TextNumber readNumber(std::string_view text, double& out)
{
    using detail::isDigit;
    while (!text.empty() && detail::isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && detail::isBlank(text.back()))
        text.remove_suffix(1);
    std::size_t i = 0;
    const std::size_t n = text.size();
    const bool negative = n > 0 && text[0] == '-';
    if (n > 0 && (text[0] == '+' || text[0] == '-'))
        ++i;
    const std::size_t number = negative ? 0 : i;  // where the parsed part starts

    // The power of ten of the first significant digit, to tell a huge number from a tiny one.
    long power = 0;
    bool significant = false;
    std::size_t digits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++digits) {
        if (significant)
            ++power;
        else
            significant = text[i] != '0';
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && isDigit(text[i]); ++i, ++digits) {
            if (!significant) {
                --power;
                significant = text[i] != '0';
            }
        }
    }
    if (digits == 0)
        return TextNumber::NotANumber;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < n && text[i] == '-';
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i == n || !isDigit(text[i]))
            return TextNumber::NotANumber;
        long exponent = 0;
        for (; i < n && isDigit(text[i]); ++i)
            exponent = exponent < 100000 ? exponent * 10 + (text[i] - '0') : exponent;
        power += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return TextNumber::NotANumber;

    const auto [end, error] = std::from_chars(text.data() + number, text.data() + n, out);
    if (error == std::errc::result_out_of_range) {
        if (significant && power > 0)
            return TextNumber::OutOfRange;
        out = negative ? -0.0 : 0.0;
        return TextNumber::Number;
    }
    return error == std::errc() && end == text.data() + n ? TextNumber::Number
                                                          : TextNumber::NotANumber;
}

}  // namespace kurvex
