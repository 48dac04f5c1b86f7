#include <logic/colours/series_colours.h>

#include "colour_vision.h"

#include <gtest/gtest.h>

namespace titrava {
namespace {

using testing::deltaE;
using testing::kVisions;
using testing::seenAs;
using testing::visionName;

// As for the fills of a legend: apart at a glance from about 10 units of CIE76 delta E.
constexpr double kLeastDistance = 12.0;

// The backgrounds of a light desktop's chart (white, a window grey) and of dark ones.
TEST(SeriesColours, ReadableAndDistinctOnLightAndDarkBackgrounds)
{
    const Rgb backgrounds[] = {
        kWhite, {0xF0, 0xF0, 0xF0}, {0x1E, 0x1E, 0x1E}, {0x2D, 0x2D, 0x30}, kBlack};
    for (const Rgb background : backgrounds) {
        for (std::size_t i = 0; i < 6; ++i) {
            const Rgb colour = seriesColour(i, background);
            EXPECT_GE(contrastRatio(colour, background), kMinimumGraphicContrast)
                << i << " on " << int(background.red);
            for (std::size_t j = 0; j < i; ++j)
                for (const auto vision : kVisions)
                    EXPECT_GE(
                        deltaE(seenAs(seriesColour(j, background), vision), seenAs(colour, vision)),
                        kLeastDistance)
                        << i << " and " << j << ", " << visionName(vision);
        }
        EXPECT_EQ(seriesColour(6, background), seriesColour(0, background));
    }
}

}  // namespace
}  // namespace titrava
