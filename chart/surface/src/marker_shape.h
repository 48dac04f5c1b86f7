#pragma once
// Draws one filled shape: its fill style and shape code as named, outlined in one pixel
// of its fill colour, inside its box.

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <cstdint>

namespace kurvex {

// `box` in pixels. Square, circle and rounded square take the largest square centred in
// the box; nothing is drawn outside it.
void drawShape(QPainter& painter, const QRectF& box, const QColor& color, std::int16_t fillStyle,
               std::int16_t shape);

}  // namespace kurvex
