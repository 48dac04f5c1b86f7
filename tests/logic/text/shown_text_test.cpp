// Input quoted in a message: what could act on a terminal or hide itself is shown escaped,
// everything else as it is.
#include <logic/text/shown_text.h>

#include <gtest/gtest.h>

namespace titrava {
namespace {

TEST(ShownText, EscapesControlInvisibleAndDirectionCharacters)
{
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"CuSO4·5H2O → Fe³⁺ é 水", "CuSO4·5H2O → Fe³⁺ é 水"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b"
         "6n",
         "\\u{9b}6n"},                    // C1 control sequence introducer
        {"Na\u200bCl", "Na\\u{200b}Cl"},  // zero-width space
        {"H\u200d\u2060O\ufeff", "H\\u{200d}\\u{2060}O\\u{feff}"},
        {"abc\u202edcba\u2066x\u2069", "abc\\u{202e}dcba\\u{2066}x\\u{2069}"},  // bidi
        {"soft\u00adhyphen", "soft\\u{ad}hyphen"},
        {"tag\U000E0041", "tag\\u{e0041}"},
        {"bad\xff\xc3", "bad\\xff\\xc3"},     // not UTF-8
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace titrava
