#pragma once
// Decoding UTF-8 one character at a time, strictly: no overlong forms, no surrogates.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace titrava::detail {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;  // bytes used; 0 when the bytes at pos are not UTF-8
};

CodePoint decodeUtf8(std::string_view text, std::size_t pos);

// A character of a text, with where it stands, for readers that point at what they refuse.
struct TextChar {
    char32_t value = 0;
    std::size_t column = 0;  // 1-based
    std::size_t byte = 0;    // where it starts in the UTF-8 text
    std::size_t length = 0;  // its bytes
};

struct DecodedText {
    std::vector<TextChar> chars;  // up to the first bytes that are not UTF-8
    std::size_t badColumn = 0;    // the column of those bytes; 0 when there are none
};

DecodedText decodeText(std::string_view text);

// What the readers of formulas and equations pass over between their parts.
inline bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0;
}

void appendUtf8(std::string& out, char32_t c);

}  // namespace titrava::detail
