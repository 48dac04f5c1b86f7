// Paints known primitives into an image and looks at the pixels where a line, each shape
// and fill style, and nothing at all must be.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QSvgGenerator>

#include <string>
#include <vector>

#include <kurvex/primitives.h>
#include <kurvex/surface_painter.h>

namespace kurvex {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

float twips(double pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}
bool painted(const QImage& image, int x, int y)
{
    return alphaAt(image, x, y) > 200;
}
bool clear(const QImage& image, int x, int y)
{
    return alphaAt(image, x, y) == 0;
}

// Pixels of `image` outside every rectangle of `keep` that are not fully transparent.
int strayPixels(const QImage& image, const std::vector<QRect>& keep)
{
    int stray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            bool kept = false;
            for (const QRect& rect : keep)
                kept = kept || rect.contains(x, y);
            if (!kept && !clear(image, x, y))
                ++stray;
        }
    return stray;
}

class SurfacePaint : public ::testing::Test {
protected:
    SurfacePaint()
    {
        // A new chart's first line and shape would show in every picture.
        EXPECT_TRUE(primitives_.lnLine.setVisible(1, false).ok());
        EXPECT_TRUE(primitives_.sPoint.setVisible(1, false).ok());
    }

    // Adds line `index` (1 or the next free one) from a to b, in pixels.
    void line(int index, QPointF a, QPointF b, std::int16_t style = 1, std::int16_t width = 1,
              OleColor color = 0)
    {
        LineCollection& lines = primitives_.lnLine;
        if (!lines.exists(index)) {
            ASSERT_TRUE(lines.create(index).ok());
        }
        ASSERT_TRUE(lines.setX1(index, twips(a.x())).ok());
        ASSERT_TRUE(lines.setY1(index, twips(a.y())).ok());
        ASSERT_TRUE(lines.setX2(index, twips(b.x())).ok());
        ASSERT_TRUE(lines.setY2(index, twips(b.y())).ok());
        ASSERT_TRUE(lines.setStyle(index, style).ok());
        ASSERT_TRUE(lines.setWidth(index, width).ok());
        ASSERT_TRUE(lines.setColor(index, color).ok());
        ASSERT_TRUE(lines.setVisible(index, true).ok());
    }

    void shape(int index, QRectF box, std::int16_t kind, std::int16_t fill = 0,
               OleColor color = 0x000000FF)
    {
        ShapeCollection& shapes = primitives_.sPoint;
        if (!shapes.exists(index)) {
            ASSERT_TRUE(shapes.create(index).ok());
        }
        ASSERT_TRUE(shapes.setWidth(index, twips(box.width())).ok());
        ASSERT_TRUE(shapes.setHeight(index, twips(box.height())).ok());
        ASSERT_TRUE(shapes.move(index, twips(box.left()), twips(box.top())).ok());
        ASSERT_TRUE(shapes.setShape(index, kind).ok());
        ASSERT_TRUE(shapes.setFillStyle(index, fill).ok());
        ASSERT_TRUE(shapes.setFillColor(index, color).ok());
        ASSERT_TRUE(shapes.setVisible(index, true).ok());
    }

    // `ratio` device pixels to a pixel, as on a high-density screen.
    QImage paint(qreal ratio = 1) { return paintWith(surface_, ratio); }

    QImage paintWith(SurfacePainter& surface, qreal ratio = 1)
    {
        QImage image(static_cast<int>(kWidth * ratio), static_cast<int>(kHeight * ratio),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        surface.paint(painter, primitives_, QPalette(), QRectF(0, 0, kWidth, kHeight));
        painter.end();
        return image;
    }

    Primitives primitives_;
    SurfacePainter surface_;
};

// ---- lines ----

TEST_F(SurfacePaint, LineLiesWhereItsTwipsSayInItsColourAndNothingElseIsPainted)
{
    line(1, {10, 50.5}, {190, 50.5}, 1, 1, 0x000000FF);
    line(2, {30.5, 0}, {30.5, 100}, 1, 1, 0x00FF0000);
    const QImage image = paint();

    EXPECT_EQ(image.pixel(100, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(30, 80), qRgb(0, 0, 255));
    EXPECT_TRUE(clear(image, 100, 48));
    EXPECT_TRUE(clear(image, 100, 52));
    EXPECT_TRUE(clear(image, 28, 80));
    EXPECT_TRUE(clear(image, 33, 80));
    EXPECT_EQ(strayPixels(image, {QRect(9, 49, 183, 3), QRect(29, 0, 3, 100)}), 0);
}

TEST_F(SurfacePaint, WidthIsInPixels)
{
    line(1, {10, 20.5}, {190, 20.5}, 1, 1);
    line(2, {10, 60.5}, {190, 60.5}, 1, 3);
    const QImage image = paint();

    EXPECT_TRUE(painted(image, 100, 20));
    EXPECT_TRUE(clear(image, 100, 19));
    EXPECT_TRUE(clear(image, 100, 21));
    for (int y = 59; y <= 61; ++y)
        EXPECT_TRUE(painted(image, 100, y)) << "row " << y;
    EXPECT_TRUE(clear(image, 100, 58));
    EXPECT_TRUE(clear(image, 100, 62));
}

TEST_F(SurfacePaint, HiddenAndTransparentLinesLeaveTheSurfaceClear)
{
    line(1, {10, 50.5}, {190, 50.5}, 0);
    line(2, {10, 60.5}, {190, 60.5}, 1);
    ASSERT_TRUE(primitives_.lnLine.setVisible(2, false).ok());
    EXPECT_EQ(strayPixels(paint(), {}), 0);
}

// The runs along a long thin line: L for a dash, S for a dot.
std::string patternOf(const QImage& image, int row)
{
    std::string runs;
    int length = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (alphaAt(image, x, row) > 100) {
            ++length;
            continue;
        }
        if (length > 0)
            runs += length >= 3 ? 'L' : 'S';
        length = 0;
    }
    if (length > 0)
        runs += length >= 3 ? 'L' : 'S';
    return runs.substr(0, 6);
}

struct StyleCase {
    const char* name;
    std::int16_t style;
    const char* pattern;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineStyle : public SurfacePaint, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(LineStyle, DrawsAsNamed)
{
    line(1, {10, 50.5}, {190, 50.5}, GetParam().style);
    EXPECT_EQ(patternOf(paint(), 50), GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineStyle,
    ::testing::Values(StyleCase{"transparent", 0, ""}, StyleCase{"solid", 1, "L"},
                      StyleCase{"dash", 2, "LLLLLL"}, StyleCase{"dot", 3, "SSSSSS"},
                      StyleCase{"dash_dot", 4, "LSLSLS"}, StyleCase{"dash_dot_dot", 5, "LSSLSS"},
                      StyleCase{"inside_solid", 6, "L"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfacePaint, LinesFarOffTheSurfaceAreCutToIt)
{
    // Values far outside their window put segment ends far outside the surface.
    line(1, {100.5, -1e7}, {100.5, 1e7}, 1);
    line(2, {-1e7, -1e7}, {1e7, 1e7}, 2);
    const QImage image = paint();

    for (int y = 0; y < kHeight; y += 9)
        EXPECT_TRUE(painted(image, 100, y)) << "row " << y;
    int onDiagonal = 0;
    for (int i = 0; i < kHeight; ++i)
        onDiagonal += alphaAt(image, i, i) > 0 ? 1 : 0;
    EXPECT_GT(onDiagonal, kHeight / 2);  // dashed: mostly, not all
    EXPECT_LT(onDiagonal, kHeight);
}

// ---- shapes ----

struct ShapeCase {
    const char* name;
    std::int16_t shape;
    std::vector<QPoint> inside;
    std::vector<QPoint> outside;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeCode : public SurfacePaint, public ::testing::WithParamInterface<ShapeCase> {};

// Box (20, 20) to (60, 40); its largest centred square runs from x = 30 to x = 50.
TEST_P(ShapeCode, FillsItsOutlineInsideTheBoxAndNothingElse)
{
    const QRect box(20, 20, 40, 20);
    shape(2, box, GetParam().shape, 0, 0x0000FF00);
    const QImage image = paint();

    EXPECT_EQ(image.pixel(40, 30), qRgb(0, 255, 0));
    for (const QPoint& p : GetParam().inside)
        EXPECT_TRUE(painted(image, p.x(), p.y())) << p.x() << "," << p.y();
    for (const QPoint& p : GetParam().outside)
        EXPECT_TRUE(clear(image, p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(strayPixels(image, {box}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapeCode,
    ::testing::Values(
        ShapeCase{"rectangle", 0, {{20, 20}, {59, 39}, {40, 30}}, {{40, 19}, {60, 30}}},
        ShapeCase{"square", 1, {{30, 20}, {49, 39}, {40, 30}}, {{25, 30}, {55, 30}, {21, 21}}},
        ShapeCase{"oval", 2, {{40, 30}, {21, 30}, {58, 30}, {40, 20}}, {{20, 20}, {59, 39}}},
        ShapeCase{"circle",
                  3,
                  {{40, 30}, {31, 30}, {48, 30}, {40, 21}},
                  {{25, 30}, {55, 30}, {30, 20}, {49, 39}}},
        ShapeCase{
            "rounded_rectangle", 4, {{40, 20}, {20, 30}, {40, 30}, {59, 30}}, {{20, 20}, {59, 39}}},
        ShapeCase{
            "rounded_square", 5, {{40, 20}, {40, 30}, {30, 30}}, {{30, 20}, {25, 30}, {49, 39}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a fill leaves inside a 32 x 32 window of a larger shape.
std::string fillPatternOf(const QImage& image, const QRect& window)
{
    int paintedCount = 0;
    int rising = 0;
    int falling = 0;
    bool fullRow = false;
    bool fullColumn = false;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        bool rowFull = true;
        for (int x = window.left(); x <= window.right(); ++x) {
            if (!painted(image, x, y)) {
                rowFull = false;
                continue;
            }
            ++paintedCount;
            rising += painted(image, x + 1, y - 1) ? 1 : 0;
            falling += painted(image, x + 1, y + 1) ? 1 : 0;
        }
        fullRow = fullRow || rowFull;
    }
    for (int x = window.left(); x <= window.right(); ++x) {
        bool columnFull = true;
        for (int y = window.top(); y <= window.bottom(); ++y)
            columnFull = columnFull && painted(image, x, y);
        fullColumn = fullColumn || columnFull;
    }
    const int all = window.width() * window.height();
    if (paintedCount == all)
        return "solid";
    if (paintedCount == 0)
        return "empty";
    if (fullRow && fullColumn)
        return "grid";
    if (fullRow)
        return "rows";
    if (fullColumn)
        return "columns";
    if (rising > paintedCount * 9 / 10 && falling < paintedCount / 10)
        return "rising";
    if (falling > paintedCount * 9 / 10 && rising < paintedCount / 10)
        return "falling";
    if (rising > paintedCount / 3 && falling > paintedCount / 3)
        return "diagonal grid";
    return "other";
}

struct FillCase {
    const char* name;
    std::int16_t fill;
    const char* pattern;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillStyle : public SurfacePaint, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillStyle, DrawsAsNamedInTheFillColourWithTheOutlineAround)
{
    shape(2, QRectF(20, 20, 40, 40), 0, GetParam().fill, 0x00FF0000);
    const QImage image = paint();

    EXPECT_EQ(fillPatternOf(image, QRect(24, 24, 32, 32)), GetParam().pattern);
    // The outline, in the fill colour, whatever the fill.
    EXPECT_EQ(image.pixel(20, 40), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(59, 40), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(40, 59), qRgb(0, 0, 255));
    EXPECT_EQ(strayPixels(image, {QRect(20, 20, 40, 40)}), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FillStyle,
                         ::testing::Values(FillCase{"solid", 0, "solid"},
                                           FillCase{"transparent", 1, "empty"},
                                           FillCase{"horizontal_lines", 2, "rows"},
                                           FillCase{"vertical_lines", 3, "columns"},
                                           FillCase{"upward_diagonal", 4, "rising"},
                                           FillCase{"downward_diagonal", 5, "falling"},
                                           FillCase{"cross_hatch", 6, "grid"},
                                           FillCase{"diagonal_cross_hatch", 7, "diagonal grid"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alpha-weighted centre of everything painted.
QPointF centreOfPaint(const QImage& image)
{
    double sum = 0;
    double sx = 0;
    double sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = alphaAt(image, x, y);
            sum += a;
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
        }
    return sum > 0 ? QPointF(sx / sum, sy / sum) : QPointF(-1, -1);
}

TEST_F(SurfacePaint, ShapesSitWhereTheirBoxIsAlsoBetweenPixels)
{
    for (const double offset : {0.0, 0.2, 0.45, 0.7, 0.95}) {
        shape(2, QRectF(40 + offset, 30 + offset / 2, 10, 10), 3);
        const QPointF centre = centreOfPaint(paint());
        EXPECT_NEAR(centre.x(), 45 + offset, 0.15) << "offset " << offset;
        EXPECT_NEAR(centre.y(), 35 + offset / 2, 0.15) << "offset " << offset;
    }
}

TEST_F(SurfacePaint, HighDensityDevicesGetTheSamePictureAtTheirResolution)
{
    line(1, {10, 50.5}, {190, 50.5});
    shape(2, QRectF(40, 20, 10, 10), 3);
    const QImage image = paint(2);

    EXPECT_TRUE(painted(image, 300, 100));
    EXPECT_TRUE(painted(image, 300, 101));  // a pixel wide is two device pixels
    EXPECT_TRUE(clear(image, 300, 98));
    EXPECT_TRUE(clear(image, 300, 103));
    EXPECT_TRUE(painted(image, 90, 50));  // the circle's centre
    EXPECT_TRUE(painted(image, 81, 50));
    EXPECT_TRUE(clear(image, 78, 50));
    EXPECT_TRUE(clear(image, 101, 50));
    EXPECT_TRUE(clear(image, 81, 41));  // its box's corner
}

// Printed pages and SVG files keep shapes as shapes: no picture of a marker stands in for it.
TEST_F(SurfacePaint, VectorDevicesGetShapesNotPictures)
{
    shape(2, QRectF(40, 20, 10, 10), 3);
    shape(3, QRectF(60, 20, 10, 10), 1, 6);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kWidth, kHeight));
    QPainter painter(&svg);
    surface_.paint(painter, primitives_, QPalette(), QRectF(0, 0, kWidth, kHeight));
    painter.end();
    EXPECT_EQ(bytes.indexOf("<image"), -1);
    EXPECT_NE(bytes.indexOf("<path"), -1);
}

TEST_F(SurfacePaint, LargeShapesAreDrawnLikeSmallOnes)
{
    shape(2, QRectF(10, 10, 180, 80), 2);  // an oval too large for a pre-rendered stamp
    const QImage image = paint();
    EXPECT_TRUE(painted(image, 100, 50));
    EXPECT_TRUE(painted(image, 11, 50));
    EXPECT_TRUE(clear(image, 11, 11));
    EXPECT_EQ(strayPixels(image, {QRect(10, 10, 180, 80)}), 0);
}

TEST_F(SurfacePaint, TheLargestShapeCoversTheSurfaceWithoutTrouble)
{
    const double side = kMaxShapeExtent / kTwipsPerPixel;
    shape(2, QRectF(100 - side / 2, 50 - side / 2, side, side), 3);
    const QImage image = paint();
    EXPECT_TRUE(painted(image, 0, 0));
    EXPECT_TRUE(painted(image, kWidth - 1, kHeight - 1));
}

TEST_F(SurfacePaint, EmptyBoxesAndHiddenShapesDrawNothing)
{
    shape(2, QRectF(20, 20, 0, 0), 0);
    shape(3, QRectF(40, 20, 20, 0), 0);
    shape(4, QRectF(80, 20, 20, 20), 0);
    ASSERT_TRUE(primitives_.sPoint.setVisible(4, false).ok());
    EXPECT_EQ(strayPixels(paint(), {}), 0);
}

// An antialiased edge stamped twice would come out darker than stamped once.
TEST_F(SurfacePaint, ShapesOverlappingExactlyAreDrawnOnce)
{
    const QRectF box(40.3, 20.6, 10, 10);
    shape(2, box, 3);
    const QImage once = paint();
    shape(3, QRectF(60, 20, 10, 10), 0, 0, 0x00FF0000);
    shape(4, box, 3);
    shape(5, QRectF(60, 20, 10, 10), 0, 0, 0x00FF0000);
    shape(6, QRectF(80, 20, 10, 10), 2);
    SurfacePainter each(SurfacePainter::Detail::Every);
    const QImage stamped = paint();
    EXPECT_EQ(stamped.copy(30, 10, 25, 25), once.copy(30, 10, 25, 25));
    EXPECT_NE(paintWith(each).copy(30, 10, 25, 25), once.copy(30, 10, 25, 25));
    EXPECT_EQ(stamped.pixel(65, 25), qRgb(0, 0, 255));
    EXPECT_TRUE(painted(stamped, 85, 25)) << "a shape that overlaps nothing is drawn";
}

// More looks than the cache of pre-rendered shapes holds: the markers beyond it still show,
// paint after paint.
TEST_F(SurfacePaint, MarkersBeyondTheShapeCacheStillShow)
{
    constexpr int kLast = 301;  // 300 squares of 127 pixels, one colour each: about 19 MiB
    for (int i = 2; i <= kLast; ++i)
        shape(i, QRectF(0, 0, 127, 127), 0, 0, static_cast<OleColor>(i));
    for (int round = 1; round <= 2; ++round)
        EXPECT_EQ(paint().pixel(60, 50), qRgb(kLast & 0xFF, kLast >> 8, 0)) << "paint " << round;
}

TEST_F(SurfacePaint, ShapesLieOverLines)
{
    line(1, {10, 50.5}, {190, 50.5}, 1, 3, 0x00000000);
    shape(2, QRectF(90, 40, 20, 20), 0, 0, 0x000000FF);
    EXPECT_EQ(paint().pixel(100, 50), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace kurvex
