// WCAG 2 contrast and CIELAB lightness against published figures.
#include <logic/colours/colour.h>

#include <gtest/gtest.h>

namespace titrava {
namespace {

TEST(Colour, ContrastRatiosMatchWcagFigures)
{
    // WCAG 2.1, "contrast ratio": 21:1 for black on white, 1:1 for a colour on itself. The
    // WebAIM contrast checker gives #767676 on white 4.54:1 (the darkest grey that passes AA)
    // and #777777 4.48:1.
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {{kBlack, kWhite, 21.0},
                 {kWhite, kBlack, 21.0},
                 {{0x76, 0x76, 0x76}, kWhite, 4.54},
                 {{0x77, 0x77, 0x77}, kWhite, 4.48},
                 {{0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}, 1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005);
}

TEST(Colour, TextOnAnyGreyOrPrimaryKeepsTheMinimumContrast)
{
    for (int level = 0; level < 256; ++level) {
        const auto v = static_cast<std::uint8_t>(level);
        for (const Rgb fill : {Rgb{v, v, v}, Rgb{v, 0, 0}, Rgb{0, v, 0}, Rgb{0, 0, v}}) {
            SCOPED_TRACE(level);
            EXPECT_GE(contrastRatio(fill, textColourOn(fill)), kMinimumTextContrast);
        }
    }
    EXPECT_EQ(textColourOn(kWhite), kBlack);
    EXPECT_EQ(textColourOn(kBlack), kWhite);
}

TEST(Colour, CieLabOfKnownColours)
{
    // sRGB red is L* 53.24, a* 80.09, b* 67.20 (D65); grey 119 is L* 50.0.
    const CieLab red = cieLab(Rgb{255, 0, 0});
    EXPECT_NEAR(red.lightness, 53.24, 0.05);
    EXPECT_NEAR(red.a, 80.09, 0.05);
    EXPECT_NEAR(red.b, 67.20, 0.05);
    EXPECT_NEAR(cieLab(Rgb{119, 119, 119}).lightness, 50.0, 0.05);
    EXPECT_NEAR(cieLab(kWhite).lightness, 100.0, 1e-4);
    EXPECT_NEAR(cieLab(kBlack).lightness, 0.0, 1e-4);
    EXPECT_NEAR(cieLab(1.0, 0.0, 0.0).lightness, red.lightness, 1e-9);
}

}  // namespace
}  // namespace titrava
