#include "marker_shape.h"

#include <QBrush>
#include <QPen>

#include <algorithm>

#include "kurvex/primitives.h"

namespace kurvex {
namespace {

Qt::BrushStyle brushStyle(std::int16_t fillStyle)
{
    switch (static_cast<FillStyle>(fillStyle)) {
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern; // rising to the right
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    case FillStyle::Solid: break;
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
    return kind == ShapeKind::Square || kind == ShapeKind::Circle
        || kind == ShapeKind::RoundedSquare;
}

void drawOutline(QPainter& painter, ShapeKind kind, const QRectF& area)
{
    switch (kind) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        painter.drawEllipse(area);
        return;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        const qreal radius = std::min(area.width(), area.height()) / 4;
        painter.drawRoundedRect(area, radius, radius);
        return;
    }
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        break;
    }
    painter.drawRect(area);
}

} // namespace

void drawShape(QPainter& painter, const QRectF& box, const QColor& color, std::int16_t fillStyle,
               std::int16_t shape)
{
    const auto kind = isShapeKind(shape) ? static_cast<ShapeKind>(shape) : ShapeKind::Rectangle;
    QRectF area = takesSquare(kind) ? centredSquare(box) : box;
    if (area.isEmpty())
        return;
    // The one-pixel outline is centred on the shape's edge: pull the edge in by half a
    // pixel so that the outline ends where the box does.
    const bool outlined = area.width() > 1 && area.height() > 1;
    if (outlined)
        area.adjust(0.5, 0.5, -0.5, -0.5);
    painter.setPen(outlined ? QPen(color, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                            : QPen(Qt::NoPen));
    painter.setBrush(QBrush(color, brushStyle(fillStyle)));
    drawOutline(painter, kind, area);
}

} // namespace kurvex
