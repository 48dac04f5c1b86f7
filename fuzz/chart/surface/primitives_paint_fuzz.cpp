// Gives the primitives random coordinates, sizes, codes and colours (far off the surface,
// huge, hidden, rejected) and paints them between changes. Painting must neither crash,
// hang nor draw anything while nothing is visible.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include <kurvex/primitives.h>
#include <kurvex/surface_painter.h>

namespace {

using namespace kurvex;

constexpr int kMostElements = 48;
constexpr int kWidth = 64;
constexpr int kHeight = 48;

float number(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return static_cast<float>(in.ConsumeIntegralInRange(-200, 1200));  // near the surface
    case 1:
        return in.ConsumeBool() ? std::numeric_limits<float>::max()
                                : -std::numeric_limits<float>::max();
    case 2:
        return in.ConsumeFloatingPointInRange(-1e7f, 1e7f);
    case 3:
        return in.ConsumeFloatingPointInRange(0.0f, kMaxShapeExtent);
    default:
        return in.ConsumeFloatingPoint<float>();
    }
}

std::int16_t code(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int16_t>(-1, 8)
                            : in.ConsumeIntegral<std::int16_t>();
}

OleColor color(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? 0x80000000u | in.ConsumeIntegralInRange<OleColor>(0, 40)
                            : in.ConsumeIntegral<OleColor>();
}

void changeLine(FuzzedDataProvider& in, LineCollection& lines)
{
    const int i = in.ConsumeIntegralInRange(0, lines.count() + 1);
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
        if (lines.count() < kMostElements)
            (void)lines.create(lines.count() + 1);
        break;
    case 1:
        (void)lines.remove(lines.count());
        break;
    case 2:
        (void)lines.setX1(i, number(in));
        break;
    case 3:
        (void)lines.setY1(i, number(in));
        break;
    case 4:
        (void)lines.setX2(i, number(in));
        break;
    case 5:
        (void)lines.setY2(i, number(in));
        break;
    case 6:
        (void)lines.setColor(i, color(in));
        break;
    case 7:
        (void)lines.setStyle(i, code(in));
        break;
    case 8:
        (void)lines.setWidth(i, code(in));
        break;
    default:
        (void)lines.setVisible(i, in.ConsumeBool());
        break;
    }
}

void changeShape(FuzzedDataProvider& in, ShapeCollection& shapes)
{
    const int i = in.ConsumeIntegralInRange(0, kMostElements);
    switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0:
        (void)shapes.create(i);
        break;
    case 1:
        (void)shapes.remove(i);
        break;
    case 2:
        (void)shapes.move(i, number(in), number(in));
        break;
    case 3:
        (void)shapes.setWidth(i, number(in));
        break;
    case 4:
        (void)shapes.setHeight(i, number(in));
        break;
    case 5:
        (void)shapes.setFillColor(i, color(in));
        break;
    case 6:
        (void)shapes.setFillStyle(i, code(in));
        break;
    case 7:
        (void)shapes.setShape(i, code(in));
        break;
    default:
        (void)shapes.setVisible(i, in.ConsumeBool());
        break;
    }
}

bool anythingVisible(const Primitives& p)
{
    for (const Line& line : p.lnLine.items())
        if (line.visible && line.style != 0)
            return true;
    for (const FilledShape& shape : p.sPoint.items())
        if (shape.visible && shape.width > 0 && shape.height > 0)
            return true;
    return false;
}

void paint(SurfacePainter& surface, const Primitives& primitives, qreal ratio)
{
    QImage image(static_cast<int>(kWidth * ratio), static_cast<int>(kHeight * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    surface.paint(painter, primitives, QPalette(), QRectF(0, 0, kWidth, kHeight));
    painter.end();
    if (anythingVisible(primitives))
        return;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                std::fprintf(stderr, "broken: pixel %d,%d painted with nothing visible\n", x, y);
                std::abort();
            }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    Primitives primitives(kMostElements);
    SurfacePainter surface;  // its stamps live across the paints, as in a widget
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0:
        case 1:
            changeLine(in, primitives.lnLine);
            break;
        case 2:
        case 3:
            changeShape(in, primitives.sPoint);
            break;
        default:
            paint(surface, primitives, in.ConsumeBool() ? 1 : 2);
            break;
        }
    }
    paint(surface, primitives, 1);
    return 0;
}
