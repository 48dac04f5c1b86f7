#pragma once
// Decoding UTF-8 one character at a time, strictly: no overlong forms, no surrogates.

#include <cstddef>
#include <string>
#include <string_view>

namespace titrava::detail {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;  // bytes used; 0 when the bytes at pos are not UTF-8
};

CodePoint decodeUtf8(std::string_view text, std::size_t pos);

void appendUtf8(std::string& out, char32_t c);

}  // namespace titrava::detail
