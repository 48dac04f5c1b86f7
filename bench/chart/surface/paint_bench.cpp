// A full paint of 32,767 segments or markers into an image, each beside the plain Qt call
// it must keep up with, on the same image, points and pen. Compare each BM_Paint... with
// its BM_Baseline... of the same run. The BM_Columns... group paints jagged wide lines on a
// 400-pixel chart: 32,767 points thinned per pixel column should cost about what 1,000
// cost, far less than the same points drawn one by one.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <kurvex/primitives.h>
#include <kurvex/surface_painter.h>

namespace {

using namespace kurvex;

// kMaxElements points give kPoints − 1 segments in buildLines and kPoints markers in buildMarkers,
// so each paint here draws the full element count.
constexpr int kPoints = kMaxElements;
constexpr int kWidthPx = 1024;
constexpr int kHeightPx = 384;
constexpr float kMarkerTwips = 100;  // a marker of size 2

// Where point i lies, in twips; jagged data swings about a third of the height.
QPointF wave(int i)
{
    // x runs from 0 at i = 0 to pixel 1023 at i = kPoints − 1, kept in twips, so the last point
    // still lies inside the 1024-pixel image.
    const double x = (kWidthPx - 1) * kTwipsPerPixel * i / (kPoints - 1);
    // y stays between 0.2 and 0.8 of the height, 76.8 to 307.2 pixels; at 0.002 radians a step the
    // 32,767 points cover about ten full swings.
    const double y = kHeightPx * kTwipsPerPixel * (0.5 + 0.3 * std::sin(i * 0.002));
    return {x, y};
}

QPointF jagged(int i)
{
    const double x = (kWidthPx - 1) * kTwipsPerPixel * i / (kPoints - 1);
    // Odd points sit at 0.33 of the height (126.72 px) and even ones at 0.66 (253.44 px), so every
    // segment climbs or drops about 127 pixels while advancing only about 0.03 pixels.
    const double y = kHeightPx * kTwipsPerPixel * ((i % 2) ? 0.33 : 0.66);
    return {x, y};
}

OleColor colorOf(int i)
{
    return static_cast<OleColor>((i * 0x9E3779B1u) & 0x00FFFFFFu);
}

QPointF toPixels(const QPointF& twips)
{
    // Divides by the twips-per-pixel factor, so the baselines draw at the same places the surface
    // painter receives in twips.
    return twips / kTwipsPerPixel;
}

// The defaults draw every segment one pixel wide in colour 0.
struct Look {
    std::int16_t width = 1;
    bool colorEach = false;
};

// Segment i joins point i − 1 to point i for i from 1 to kPoints − 1. Index 1 is written without a
// create call, and only indices 2 and up are created.
void buildLines(Primitives& p, QPointF (*at)(int), Look look)
{
    for (int i = 1; i < kPoints; ++i) {
        if (i > 1)
            (void)p.lnLine.create(i);
        const QPointF a = at(i - 1);
        const QPointF b = at(i);
        (void)p.lnLine.setX1(i, float(a.x()));
        (void)p.lnLine.setY1(i, float(a.y()));
        (void)p.lnLine.setX2(i, float(b.x()));
        (void)p.lnLine.setY2(i, float(b.y()));
        (void)p.lnLine.setColor(i, look.colorEach ? colorOf(i) : 0);
        (void)p.lnLine.setWidth(i, look.width);
        (void)p.lnLine.setVisible(i, true);
    }
}

void buildMarkers(Primitives& p, std::int16_t fillStyle, std::int16_t shape, bool mixed)
{
    (void)p.lnLine.setVisible(1, false);
    for (int i = 1; i <= kPoints; ++i) {
        if (i > 1)
            (void)p.sPoint.create(i);
        // Marker i sits on wave point i − 1, so markers 1 to kPoints match points 0 to kPoints −
        // 1.
        const QPointF at = wave(i - 1);
        (void)p.sPoint.setWidth(i, kMarkerTwips);
        (void)p.sPoint.setHeight(i, kMarkerTwips);
        (void)p.sPoint.move(i, float(at.x() - kMarkerTwips / 2), float(at.y() - kMarkerTwips / 2));
        (void)p.sPoint.setFillColor(i, 255);
        (void)p.sPoint.setFillStyle(i, mixed ? std::int16_t(i % 8) : fillStyle);
        (void)p.sPoint.setShape(i, mixed ? std::int16_t(i / 8 % 6) : shape);
        (void)p.sPoint.setVisible(i, true);
    }
}

QImage freshImage()
{
    // Every benchmark paints into the same premultiplied ARGB format, so the comparisons are made
    // under the same blending cost.
    QImage image(kWidthPx, kHeightPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Runs `draw` on a cleared image per iteration; clearing is not timed.
template <typename Draw>
void paintLoop(benchmark::State& state, Draw draw)
{
    QImage image = freshImage();
    for (auto _ : state) {
        // Only the clear is paused. Painter setup and end stay in the timed region for both sides
        // alike.
        state.PauseTiming();
        image.fill(Qt::transparent);
        state.ResumeTiming();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // Ending the painter finishes all drawing before the image bits are marked as used.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // This counts kPoints items for each iteration, whatever number of points the primitives
    // actually hold.
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void paintPrimitives(benchmark::State& state, const Primitives& primitives,
                     SurfacePainter::Detail detail = SurfacePainter::Detail::PerPixel)
{
    // The painter is built once, outside paintLoop, so anything it keeps between paints carries
    // over from one iteration to the next.
    SurfacePainter surface(detail);
    const QPalette palette;
    paintLoop(state, [&](QPainter& painter) {
        // Each call paints into the whole 1024 by 384 image with a default palette.
        surface.paint(painter, primitives, palette, QRectF(0, 0, kWidthPx, kHeightPx));
    });
}

QPen penOf(const QColor& color, int width)
{
    // Every baseline uses round caps and joins at the requested width.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The points are converted to pixels once, before timing starts, so the baselines pay no
// conversion cost inside the loop.
std::vector<QPointF> pixelPoints(QPointF (*at)(int))
{
    std::vector<QPointF> points;
    for (int i = 0; i < kPoints; ++i)
        points.push_back(toPixels(at(i)));
    return points;
}

// ---- one style: our paint against one drawPolyline ----

void BM_PaintOneStyle(benchmark::State& state)
{
    Primitives primitives;
    buildLines(primitives, wave, {});
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_PaintOneStyle)->Unit(benchmark::kMillisecond);

void BM_Baseline_Polyline(benchmark::State& state)
{
    const std::vector<QPointF> points = pixelPoints(wave);
    paintLoop(state, [&](QPainter& painter) {
        painter.setPen(penOf(Qt::black, 1));
        // All points are drawn in a single call, which is the cheapest form this one-style case
        // can take.
        painter.drawPolyline(points.data(), int(points.size()));
    });
}
BENCHMARK(BM_Baseline_Polyline)->Unit(benchmark::kMillisecond);

// ---- a colour per segment: against drawLine with a pen change each ----

void BM_PaintColorEach(benchmark::State& state)
{
    Primitives primitives;
    buildLines(primitives, wave, {1, true});
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_PaintColorEach)->Unit(benchmark::kMillisecond);

void BM_Baseline_DrawLinePenEach(benchmark::State& state)
{
    const std::vector<QPointF> points = pixelPoints(wave);
    paintLoop(state, [&](QPainter& painter) {
        for (int i = 1; i < kPoints; ++i) {
            const OleColor c = colorOf(i);
            // A new pen is built for each segment from that segment's colour bytes.
            painter.setPen(penOf(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), 1));
            painter.drawLine(points[i - 1], points[i]);
        }
    });
}
BENCHMARK(BM_Baseline_DrawLinePenEach)->Unit(benchmark::kMillisecond);

// ---- width 3 on jagged data: against drawLine per segment with that pen ----

void BM_PaintWideJagged(benchmark::State& state)
{
    Primitives primitives;
    buildLines(primitives, jagged, {3, false});
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_PaintWideJagged)->Unit(benchmark::kMillisecond);

void BM_Baseline_DrawLineWide(benchmark::State& state)
{
    const std::vector<QPointF> points = pixelPoints(jagged);
    paintLoop(state, [&](QPainter& painter) {
        // The pen is set once, so only the per-segment drawLine calls are timed.
        painter.setPen(penOf(Qt::black, 3));
        for (int i = 1; i < kPoints; ++i)
            painter.drawLine(points[i - 1], points[i]);
    });
}
BENCHMARK(BM_Baseline_DrawLineWide)->Unit(benchmark::kMillisecond);

// ---- jagged width 3 on a 400-pixel chart: bounded by its columns ----

constexpr int kColumnsPx = 400;

// The segments span 400 pixels. At 32,767 points that is about 82 segments per pixel column; at
// 1,000 points it is about 2.5.
void buildJaggedColumns(Primitives& p, int points)
{
    for (int i = 1; i < points; ++i) {
        if (i > 1)
            (void)p.lnLine.create(i);
        const float x1 = kColumnsPx * kTwipsPerPixel * float(i - 1) / float(points - 1);
        const float x2 = kColumnsPx * kTwipsPerPixel * float(i) / float(points - 1);
        const float low = kHeightPx * kTwipsPerPixel * 0.66f;
        const float high = kHeightPx * kTwipsPerPixel * 0.33f;
        (void)p.lnLine.setX1(i, x1);
        (void)p.lnLine.setY1(i, (i % 2) ? low : high);
        (void)p.lnLine.setX2(i, x2);
        (void)p.lnLine.setY2(i, (i % 2) ? high : low);
        (void)p.lnLine.setWidth(i, 3);
        (void)p.lnLine.setVisible(i, true);
    }
}

void BM_Columns_Jagged32767(benchmark::State& state)
{
    Primitives primitives;
    buildJaggedColumns(primitives, kPoints);
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_Columns_Jagged32767)->Unit(benchmark::kMillisecond);

void BM_Columns_Jagged1000(benchmark::State& state)
{
    Primitives primitives;
    buildJaggedColumns(primitives, 1000);
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_Columns_Jagged1000)->Unit(benchmark::kMillisecond);

void BM_Columns_Jagged32767Unthinned(benchmark::State& state)
{
    Primitives primitives;
    buildJaggedColumns(primitives, kPoints);
    // This draws the same 32,767-point data with Detail::Every instead of per-pixel thinning.
    paintPrimitives(state, primitives, SurfacePainter::Detail::Every);
}
BENCHMARK(BM_Columns_Jagged32767Unthinned)->Unit(benchmark::kMillisecond);

// ---- circle markers: against stamping one pre-rendered image ----

void BM_PaintCircleMarkers(benchmark::State& state)
{
    Primitives primitives;
    // Every marker gets fill style 0 and shape 3.
    buildMarkers(primitives, 0, 3, false);
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_PaintCircleMarkers)->Unit(benchmark::kMillisecond);

// Every shape and fill style in turn: the cache holds many stamps at once.
void BM_PaintMixedMarkers(benchmark::State& state)
{
    Primitives primitives;
    buildMarkers(primitives, 0, 0, true);
    paintPrimitives(state, primitives);
}
BENCHMARK(BM_PaintMixedMarkers)->Unit(benchmark::kMillisecond);

void BM_Baseline_StampImage(benchmark::State& state)
{
    // side is the marker size in pixels. The stamp image rounds it up to whole pixels.
    const qreal side = kMarkerTwips / kTwipsPerPixel;
    QImage stamp(int(std::ceil(side)), int(std::ceil(side)), QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    {
        QPainter painter(&stamp);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(0, 0, side, side));
    }
    const std::vector<QPointF> points = pixelPoints(wave);
    paintLoop(state, [&](QPainter& painter) {
        for (const QPointF& p : points)
            painter.drawImage(QPointF(std::floor(p.x() - side / 2), std::floor(p.y() - side / 2)),
                              stamp);
    });
}
BENCHMARK(BM_Baseline_StampImage)->Unit(benchmark::kMillisecond);

}  // namespace
