#pragma once
// How a line primitive's colour, style code and width become a Qt pen.

#include <QPalette>
#include <QPen>

#include <kurvex/primitives.h>

namespace kurvex {

// The attributes that decide a line's pen; neighbours that share them share one pen.
struct LineLook {
    OleColor color = 0;
    std::int16_t style = 0;
    std::int16_t width = 1;

    static LineLook of(const Line& line) { return {line.color, line.style, line.width}; }
    bool operator==(const LineLook&) const = default;
};

inline bool isSolid(std::int16_t code)
{
    return code == static_cast<std::int16_t>(LineStyle::Solid) ||
           code == static_cast<std::int16_t>(LineStyle::InsideSolid);  // a line has no inside
}

inline bool isDrawn(const LineLook& look)
{
    return look.style != static_cast<std::int16_t>(LineStyle::Transparent);
}

QPen penFor(const LineLook& look, const QPalette& palette);

// A thin solid pen draws a run of joined segments as one polyline, the cheapest way Qt
// has, with the same pixels. A patterned pen would carry its dashes across the joins,
// and a wide one costs seconds on jagged data, so those draw segment by segment.
inline bool joinsIntoPolyline(const LineLook& look)
{
    return isSolid(look.style) && look.width <= 1;
}

}  // namespace kurvex
