// The colour scales: palettes as published and ordered by lightness, values placed on linear
// and logarithmic scales, and a no-value style that no value can take.
#include <logic/colours/colour_scale.h>

#include "colour_vision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace titrava {
namespace {

using testing::deltaE;
using testing::kVisions;
using testing::seenAs;
using testing::visionName;

constexpr Palette kPalettes[] = {Palette::Viridis, Palette::Cividis};

TEST(ColourScale, PalettesEndWhereTheirPublishersSayAndRiseInLightness)
{
    // viridis runs from #440154 to #FDE725, as its authors publish it.
    EXPECT_EQ(paletteColour(Palette::Viridis, 0.0), (Rgb{0x44, 0x01, 0x54}));
    EXPECT_EQ(paletteColour(Palette::Viridis, 1.0), (Rgb{0xFD, 0xE7, 0x25}));
    for (Palette palette : kPalettes) {
        double previous = -1.0;
        for (int i = 0; i < kPaletteEntries; ++i) {
            const auto [r, g, b] = paletteEntry(palette, i);
            const double lightness = cieLab(r, g, b).lightness;
            EXPECT_GT(lightness, previous) << "entry " << i;
            previous = lightness;
        }
        // Rounding to 8 bits may swap neighbours by a few hundredths of L*, far below the one
        // unit that an eye tells apart; never more.
        double previousShown = -1.0;
        for (int i = 0; i < kPaletteEntries; ++i) {
            const double shown =
                cieLab(paletteColour(palette, i / double(kPaletteEntries - 1))).lightness;
            EXPECT_GT(shown, previousShown - 0.05) << "entry " << i;
            previousShown = shown;
        }
    }
}

TEST(ColourScale, PlacesValuesOnLinearAndLogarithmicScales)
{
    const std::vector<std::optional<double>> values = {1.0, 10.0, std::nullopt, 100.0, 0.0, -5.0};
    const ColourScale linear(values, ScaleKind::Linear, Palette::Viridis);
    EXPECT_DOUBLE_EQ(linear.minimum(), -5.0);
    EXPECT_DOUBLE_EQ(linear.maximum(), 100.0);
    EXPECT_DOUBLE_EQ(*linear.position(-5.0), 0.0);
    EXPECT_DOUBLE_EQ(*linear.position(100.0), 1.0);
    EXPECT_NEAR(*linear.position(47.5), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(*linear.position(1000.0), 1.0);  // outside the fitted range: clamped

    // Zero and -5 have no logarithm: no value there, and no part in the range.
    const ColourScale log(values, ScaleKind::Logarithmic, Palette::Viridis);
    EXPECT_DOUBLE_EQ(log.minimum(), 1.0);
    EXPECT_DOUBLE_EQ(log.maximum(), 100.0);
    EXPECT_NEAR(*log.position(10.0), 0.5, 1e-12);
    EXPECT_FALSE(log.position(0.0));
    EXPECT_FALSE(log.position(-5.0));
    EXPECT_EQ(log.colours(-5.0), noValueColours());
    EXPECT_EQ(log.colours(std::nullopt), noValueColours());
    EXPECT_EQ(log.colours(100.0).fill, paletteColour(Palette::Viridis, 1.0));
    EXPECT_EQ(log.colours(1.0).fill, paletteColour(Palette::Viridis, 0.0));
}

TEST(ColourScale, DegenerateRanges)
{
    const std::vector<std::optional<double>> one = {std::nullopt, 7.0, 7.0};
    const ColourScale single(one, ScaleKind::Linear, Palette::Cividis);
    EXPECT_DOUBLE_EQ(*single.position(7.0), 0.5);

    const std::vector<std::optional<double>> none = {std::nullopt, -1.0, NAN};
    const ColourScale empty(none, ScaleKind::Logarithmic, Palette::Cividis);
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(empty.position(1.0));
    EXPECT_EQ(empty.colours(1.0), noValueColours());

    const std::vector<std::optional<double>> huge = {-1e308, 1e308, 0.0};
    const ColourScale wide(huge, ScaleKind::Linear, Palette::Viridis);
    EXPECT_TRUE(wide.position(0.0).has_value());
}

TEST(ColourScale, NoValueStyleIsFarFromEveryPaletteColourInEveryVision)
{
    const CellColours none = noValueColours();
    EXPECT_TRUE(none.hatch);
    EXPECT_GE(contrastRatio(none.fill, none.text), kMinimumTextContrast);
    for (Palette palette : kPalettes)
        for (int i = 0; i < kPaletteEntries; ++i)
            for (auto vision : kVisions) {
                const double distance =
                    deltaE(seenAs(none.fill, vision), seenAs(paletteEntry(palette, i), vision));
                EXPECT_GT(distance, 10.0) << visionName(vision) << ", entry " << i;
            }
}

}  // namespace
}  // namespace titrava
