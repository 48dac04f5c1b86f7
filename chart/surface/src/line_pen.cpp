#include "line_pen.h"

#include "kurvex/ole_color.h"

namespace kurvex {
namespace {

Qt::PenStyle qtStyle(std::int16_t code)
{
    switch (static_cast<LineStyle>(code)) {
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid:
    case LineStyle::InsideSolid: // a line has no inside: it draws solid
        break;
    }
    return Qt::SolidLine;
}

bool isSolid(std::int16_t code)
{
    return code == static_cast<std::int16_t>(LineStyle::Solid)
        || code == static_cast<std::int16_t>(LineStyle::InsideSolid);
}

} // namespace

bool isDrawn(const LineLook& look)
{
    return look.style != static_cast<std::int16_t>(LineStyle::Transparent);
}

QPen penFor(const LineLook& look, const QPalette& palette)
{
    const int width = look.width < kMinLineWidth ? kMinLineWidth : look.width;
    // Round ends close the gaps where wide segments meet at an angle.
    return QPen(colorFromOle(look.color, palette), width, qtStyle(look.style), Qt::RoundCap,
                Qt::RoundJoin);
}

bool joinsIntoPolyline(const LineLook& look)
{
    return isSolid(look.style) && look.width <= 1;
}

} // namespace kurvex
