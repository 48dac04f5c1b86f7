// Segment colour, style and width. Colour and style puts never fail and always tell the
// host; a width put reports its failure and then tells nothing.
#include "value_mapping.h"
#include <kurvex/chart.h>

namespace kurvex {

Outcome Chart::get_LineColor(std::int16_t vLine, OleColor& value) const
{
    const Line* line = primitives_.lnLine.find(vLine);
    if (line == nullptr)
        return Error::ElementDoesNotExist;
    value = line->color;
    return {};
}

Outcome Chart::put_LineColor(std::int16_t vLine, OleColor New_Color)
{
    skipFailure(primitives_.lnLine.setColor(vLine, New_Color));
    notify("LineColor");
    return {};
}

Outcome Chart::get_LineStyle(std::int16_t vLine, std::int32_t& value) const
{
    const Line* line = primitives_.lnLine.find(vLine);
    if (line == nullptr)
        return Error::ElementDoesNotExist;
    value = line->style;
    return {};
}

Outcome Chart::put_LineStyle(std::int16_t vLine, std::int32_t New_Style)
{
    if (std::int16_t code = 0; narrowCode(New_Style, code))
        skipFailure(primitives_.lnLine.setStyle(vLine, code));
    notify("LineStyle");
    return {};
}

Outcome Chart::get_LineWidth(std::int16_t vLine, std::int16_t& value) const
{
    const Line* line = primitives_.lnLine.find(vLine);
    if (line == nullptr)
        return Error::ElementDoesNotExist;
    value = line->width;
    return {};
}

Outcome Chart::put_LineWidth(std::int16_t vLine, std::int16_t New_Width)
{
    if (Outcome outcome = primitives_.lnLine.setWidth(vLine, New_Width); !outcome.ok())
        return outcome;
    notify("LineWidth");
    return {};
}

Outcome Chart::AllLineColor(OleColor New_Color)
{
    for (int line = 1; line <= primitives_.lnLine.count(); ++line)
        skipFailure(put_LineColor(static_cast<std::int16_t>(line), New_Color));
    return {};
}

Outcome Chart::AllLineStyle(std::int32_t New_Style)
{
    for (int line = 1; line <= primitives_.lnLine.count(); ++line)
        skipFailure(put_LineStyle(static_cast<std::int16_t>(line), New_Style));
    return {};
}

Outcome Chart::AllLineWidth(std::int16_t New_Width)
{
    for (int line = 1; line <= primitives_.lnLine.count(); ++line) {
        if (Outcome outcome = put_LineWidth(static_cast<std::int16_t>(line), New_Width);
            !outcome.ok())
            return outcome;
    }
    return {};
}

}  // namespace kurvex
