#pragma once
// The 128-bit identifier of classes, interfaces and type libraries, laid out as the standard
// one (32, 16, 16 bits, then 8 bytes) and written in the usual braced text form.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kurvex::com {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend constexpr bool operator==(const Guid&, const Guid&) = default;

    // Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces.
    static constexpr std::optional<Guid> parse(std::string_view text);
    std::string toString() const;  // braced, upper case
};

namespace detail {
constexpr int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
constexpr std::optional<std::uint64_t> hexField(std::string_view text, std::size_t at,
                                                std::size_t digits)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = hexValue(text[at + i]);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(d);
    }
    return value;
}
}  // namespace detail

constexpr std::optional<Guid> Guid::parse(std::string_view text)
{
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-')
        return std::nullopt;
    const auto a = detail::hexField(text, 0, 8);
    const auto b = detail::hexField(text, 9, 4);
    const auto c = detail::hexField(text, 14, 4);
    if (!a || !b || !c)
        return std::nullopt;
    Guid g{static_cast<std::uint32_t>(*a),
           static_cast<std::uint16_t>(*b),
           static_cast<std::uint16_t>(*c),
           {}};
    constexpr std::size_t kByteAt[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto byte = detail::hexField(text, kByteAt[i], 2);
        if (!byte)
            return std::nullopt;
        g.data4[i] = static_cast<std::uint8_t>(*byte);
    }
    return g;
}

inline std::string Guid::toString() const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "{";
    auto put = [&out](std::uint64_t value, int count) {
        for (int shift = (count - 1) * 4; shift >= 0; shift -= 4)
            out += kDigits[(value >> shift) & 0xF];
    };
    put(data1, 8);
    out += '-';
    put(data2, 4);
    out += '-';
    put(data3, 4);
    out += '-';
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == 2)
            out += '-';
        put(data4[i], 2);
    }
    return out + "}";
}

// An identifier written in the source; a malformed literal fails the build.
consteval Guid guidOf(std::string_view text)
{
    const auto g = Guid::parse(text);
    if (!g)
        throw "malformed identifier";
    return *g;
}

}  // namespace kurvex::com
