#include <logic/text/text_fold.h>

#include "utf8.h"

namespace titrava {
namespace {

char32_t smallLetter(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // Latin-1 capitals, not the multiplication sign
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capital and small, the capital first, except in these runs.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return c % 2 == 1 ? c + 1 : c;
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (c == 0x178)
            return 0xFF;
        return c % 2 == 0 ? c + 1 : c;
    }
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)  // Greek capitals
        return c + 0x20;
    if (c == 0x3C2)  // final sigma, so that "σίδηρος" finds "ΣΊΔΗΡΟΣ"
        return 0x3C3;
    if (c >= 0x400 && c <= 0x40F)  // Cyrillic capitals with marks (Ё, Є, І...)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    return c;
}

}  // namespace

std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const detail::CodePoint point = detail::decodeUtf8(text, pos);
        if (point.length == 0) {
            out += text[pos++];
            continue;
        }
        detail::appendUtf8(out, smallLetter(point.value));
        pos += point.length;
    }
    return out;
}

}  // namespace titrava
