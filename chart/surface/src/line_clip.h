#pragma once
// Cuts a line to a rectangle before Qt sees it: segment ends may lie far off the surface
// (values outside the window), and a patterned pen along such a line would be walked
// dash by dash over its whole length.

#include <QLineF>
#include <QRectF>

#include <optional>

namespace kurvex {

// The part of `line` inside `bounds`, or nothing when it misses them or is not finite.
std::optional<QLineF> clipLine(const QLineF& line, const QRectF& bounds);

}  // namespace kurvex
