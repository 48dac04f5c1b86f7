// The same chart painted as the surface paints it (dense solid lines thinned per pixel
// column, stamps covered exactly by later ones left out) and primitive by primitive.
//
// Where nothing is thinned or left out (at most four points in any pixel column, patterned
// lines, markers that never coincide) the pictures must be identical. Where something is,
// Qt blends every overlapping antialiased stroke and stamp of the full picture separately,
// so the edges of dense lines collect alpha from dozens of strokes (an edge pixel of 23 in
// one picture can reach 254 in the other) and a steep thin line spreads its alpha over its
// row differently. There the tolerance is: every pixel at least half covered in one picture
// has a pixel of alpha 96 or more within one pixel in the other, and pixels solid in both
// differ by at most one level per channel (rounding of the repeated blending). A lost peak,
// a gap or a wrong pen breaks that.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include <kurvex/chart.h>
#include <kurvex/surface_painter.h>

namespace kurvex {
namespace {

constexpr int kWidth = 400;  // pixels
constexpr int kHeight = 200;
constexpr int kMostKeptWhole = 4 * kWidth;  // below this many points every column is kept

enum class Data { Smooth, Jagged };

float valueAt(Data data, int i, int points)
{
    if (data == Data::Jagged)
        return i % 2 != 0 ? 33.0f : 66.0f;
    return 50.0f + 35.0f * static_cast<float>(std::sin(12.0 * i / points));
}

void fill(Chart& chart, Data data, int points)
{
    ASSERT_TRUE(chart.put_Points(static_cast<std::int16_t>(points)).ok());
    for (int i = 1; i <= points; ++i)
        ASSERT_TRUE(
            chart.SetPointValue(static_cast<std::int16_t>(i), valueAt(data, i, points)).ok());
}

QImage paint(const Chart& chart, SurfacePainter::Detail detail)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SurfacePainter(detail).paint(painter, chart.primitives(), QPalette(),
                                 QRectF(0, 0, kWidth, kHeight));
    painter.end();
    return image;
}

constexpr int kHalf = 128;
constexpr int kNear = 96;

bool covered(const QImage& image, int x, int y, int alpha)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qAlpha(image.pixel(x, y)) >= alpha;
}

// Pixels at least half covered in `a` with nothing near that in `b` within a pixel.
int unmatched(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!covered(a, x, y, kHalf))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = covered(b, x + dx, y + dy, kNear);
            count += near ? 0 : 1;
        }
    return count;
}

int solidColourMismatches(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) != 255 || qAlpha(q) != 255)
                continue;
            const int channel =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            count += channel > 1 ? 1 : 0;
        }
    return count;
}

void expectSamePicture(const Chart& chart, bool exact, const std::string& what)
{
    const QImage thinned = paint(chart, SurfacePainter::Detail::PerPixel);
    const QImage every = paint(chart, SurfacePainter::Detail::Every);
    if (exact) {
        EXPECT_TRUE(thinned == every) << what;
        return;
    }
    EXPECT_EQ(unmatched(thinned, every), 0) << what << ": painted only when thinned";
    EXPECT_EQ(unmatched(every, thinned), 0) << what << ": lost by thinning";
    EXPECT_EQ(solidColourMismatches(thinned, every), 0) << what;
}

struct Case {
    Data data;
    int points;
};
void PrintTo(const Case& c, std::ostream* os)
{
    *os << (c.data == Data::Smooth ? "smooth " : "jagged ") << c.points;
}
std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.data == Data::Smooth ? "smooth_" : "jagged_") +
           std::to_string(info.param.points);
}

const auto kCases =
    testing::Values(Case{Data::Smooth, 2}, Case{Data::Jagged, 3}, Case{Data::Smooth, 1000},
                    Case{Data::Jagged, 1000}, Case{Data::Smooth, 4000}, Case{Data::Jagged, 4000},
                    Case{Data::Smooth, 32767}, Case{Data::Jagged, 32767});

class ThinnedLines : public testing::TestWithParam<Case> {};

TEST_P(ThinnedLines, EveryStyleAndWidthLooksAsDrawnSegmentBySegment)
{
    Chart chart({kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel});
    fill(chart, GetParam().data, GetParam().points);
    ASSERT_TRUE(chart.AllLineColor(0x00C08040).ok());
    for (std::int32_t style = 0; style <= 6; ++style)
        for (std::int16_t width = 1; width <= 5; ++width) {
            ASSERT_TRUE(chart.AllLineStyle(style).ok());
            ASSERT_TRUE(chart.AllLineWidth(width).ok());
            const bool patterned = style >= 2 && style <= 5;
            expectSamePicture(chart, patterned || GetParam().points <= kMostKeptWhole,
                              "style " + std::to_string(style) + " width " + std::to_string(width));
        }
}

class CoveredMarkers : public testing::TestWithParam<Case> {};

TEST_P(CoveredMarkers, EveryShapeAndFillLooksAsStampedOneByOne)
{
    Chart chart({kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel});
    fill(chart, GetParam().data, GetParam().points);
    ASSERT_TRUE(chart.AllLineStyle(0).ok());
    for (std::int32_t shape = 0; shape <= 5; ++shape)
        for (std::int32_t fillStyle : {0, 1, 6}) {
            ASSERT_TRUE(chart.put_DefPointShape(shape).ok());
            ASSERT_TRUE(chart.put_DefPointFillStyle(fillStyle).ok());
            ASSERT_TRUE(chart.AllPointSize(2).ok());
            // Markers a quarter pixel or more apart never share a stamp.
            expectSamePicture(chart, GetParam().points <= kMostKeptWhole,
                              "shape " + std::to_string(shape) + " fill " +
                                  std::to_string(fillStyle));
        }
}

INSTANTIATE_TEST_SUITE_P(Table, ThinnedLines, kCases, nameOf);
INSTANTIATE_TEST_SUITE_P(Table, CoveredMarkers, kCases, nameOf);

// The tolerance must still see a fault: a peak that thinning loses.
TEST(ThinnedPictureComparison, SeesALostPeak)
{
    Chart chart({kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel});
    fill(chart, Data::Smooth, 32767);
    const QImage every = paint(chart, SurfacePainter::Detail::Every);
    ASSERT_TRUE(chart.SetPointValue(16000, 100).ok());  // one point to the top edge
    const QImage peaked = paint(chart, SurfacePainter::Detail::PerPixel);
    EXPECT_GT(unmatched(peaked, every), 10);
}

}  // namespace
}  // namespace kurvex
