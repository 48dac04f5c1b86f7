#include "line_pen.h"

#include <kurvex/ole_color.h>

namespace kurvex {
namespace {

Qt::PenStyle qtStyle(std::int16_t code)
{
    switch (static_cast<LineStyle>(code)) {
    case LineStyle::Transparent:
        return Qt::NoPen;
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case LineStyle::Solid:
    case LineStyle::InsideSolid:
        break;
    }
    return Qt::SolidLine;
}

}  // namespace

QPen penFor(const LineLook& look, const QPalette& palette)
{
    const int width = look.width < kMinLineWidth ? kMinLineWidth : look.width;
    // Round ends close the gaps where wide solid segments meet at an angle; on a pattern
    // they would stretch every dot into a dash.
    const Qt::PenCapStyle cap = isSolid(look.style) ? Qt::RoundCap : Qt::FlatCap;
    return QPen(colorFromOle(look.color, palette), width, qtStyle(look.style), cap, Qt::RoundJoin);
}

}  // namespace kurvex
