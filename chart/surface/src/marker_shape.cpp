#include "marker_shape.h"

#include <QBrush>
#include <QPainterPath>

#include <algorithm>

#include <kurvex/primitives.h>

namespace kurvex {
namespace {

Qt::BrushStyle brushStyle(std::int16_t fillStyle)
{
    switch (static_cast<FillStyle>(fillStyle)) {
    case FillStyle::Transparent:
        return Qt::NoBrush;
    case FillStyle::HorizontalLine:
        return Qt::HorPattern;
    case FillStyle::VerticalLine:
        return Qt::VerPattern;
    case FillStyle::UpwardDiagonal:
        return Qt::BDiagPattern;  // rising to the right
    case FillStyle::DownwardDiagonal:
        return Qt::FDiagPattern;
    case FillStyle::Cross:
        return Qt::CrossPattern;
    case FillStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    case FillStyle::Solid:
        break;
    }
    return Qt::SolidPattern;
}

QRectF centredSquare(const QRectF& box)
{
    const qreal side = std::min(box.width(), box.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(box.center());
    return square;
}

bool takesSquare(ShapeKind kind)
{
    return kind == ShapeKind::Square || kind == ShapeKind::Circle ||
           kind == ShapeKind::RoundedSquare;
}

qreal cornerRadius(ShapeKind kind, const QRectF& area)
{
    const bool rounded = kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare;
    return rounded ? std::min(area.width(), area.height()) / 4 : 0;
}

QPainterPath pathOf(ShapeKind kind, const QRectF& area, qreal radius)
{
    QPainterPath path;
    if (kind == ShapeKind::Oval || kind == ShapeKind::Circle)
        path.addEllipse(area);
    else if (radius > 0)
        path.addRoundedRect(area, radius, radius);
    else
        path.addRect(area);
    return path;
}

}  // namespace

void drawShape(QPainter& painter, const QRectF& box, const QColor& color, std::int16_t fillStyle,
               std::int16_t shape)
{
    const auto kind = isShapeKind(shape) ? static_cast<ShapeKind>(shape) : ShapeKind::Rectangle;
    const QRectF area = takesSquare(kind) ? centredSquare(box) : box;
    if (area.isEmpty())
        return;
    const qreal radius = cornerRadius(kind, area);
    const QPainterPath outer = pathOf(kind, area, radius);
    const Qt::BrushStyle style = brushStyle(fillStyle);
    const QRectF inside = area.adjusted(1, 1, -1, -1);
    if (style == Qt::SolidPattern || inside.isEmpty()) {
        painter.fillPath(outer, color);  // the outline is of the fill's colour anyway
        return;
    }
    // The one-pixel outline is filled as a ring rather than stroked, so that its edges
    // fall exactly on the box's pixels; the pattern fills what the ring encloses.
    const QPainterPath inner = pathOf(kind, inside, std::max<qreal>(radius - 1, 0));
    QPainterPath ring = outer;
    ring.addPath(inner);
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, color);
    if (style != Qt::NoBrush)
        painter.fillPath(inner, QBrush(color, style));
}

}  // namespace kurvex
