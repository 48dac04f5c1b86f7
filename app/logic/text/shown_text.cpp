#include <logic/text/shown_text.h>

#include "utf8.h"

#include <cstdio>

namespace titrava {
namespace {

// Characters that show nothing, join or split text unseen, or turn the direction of what
// follows: a message that quoted them raw could show something other than what was typed.
bool isInvisible(char32_t c)
{
    static constexpr struct {
        char32_t first, last;
    } kRanges[] = {
        {0x80, 0x9f},        // C1 controls
        {0xad, 0xad},        // soft hyphen
        {0x34f, 0x34f},      // combining grapheme joiner
        {0x61c, 0x61c},      // Arabic letter mark
        {0x115f, 0x1160},    // Hangul fillers
        {0x17b4, 0x17b5},    // Khmer inherent vowels
        {0x180b, 0x180f},    // Mongolian selectors and vowel separator
        {0x200b, 0x200f},    // zero-width space, joiners, direction marks
        {0x2028, 0x202e},    // line and paragraph separators, embeddings and overrides
        {0x2060, 0x206f},    // word joiner, invisible operators, isolates
        {0x3164, 0x3164},    // Hangul filler
        {0xfeff, 0xfeff},    // zero-width no-break space
        {0xffa0, 0xffa0},    // halfwidth Hangul filler
        {0xfff9, 0xfffb},    // interlinear annotation
        {0x1d173, 0x1d17a},  // musical formatting
        {0xe0000, 0xe0fff},  // tags and variation selectors supplement
    };
    for (const auto& range : kRanges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

void appendEscape(std::string& out, const char* format, unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

}  // namespace

std::string shownText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\t')
                out += "\\t";
            else if (c == '\r')
                out += "\\r";
            else if (c < 0x20 || c == 0x7f)
                appendEscape(out, "\\x%02x", c);
            else
                out += static_cast<char>(c);
            ++pos;
            continue;
        }
        const detail::CodePoint point = detail::decodeUtf8(text, pos);
        if (point.length == 0) {
            appendEscape(out, "\\x%02x", c);
            ++pos;
            continue;
        }
        if (isInvisible(point.value))
            appendEscape(out, "\\u{%x}", static_cast<unsigned>(point.value));
        else
            out.append(text.substr(pos, point.length));
        pos += point.length;
    }
    return out;
}

void printError(std::ostream& err, std::string_view message)
{
    err << "titrava: " << shownText(message) << "\n";
}

}  // namespace titrava
