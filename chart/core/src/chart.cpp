// Creation, the point count and the segment collection's growth and shrinkage.
#include <kurvex/chart.h>

#include <cmath>
#include <new>

#include "value_mapping.h"

namespace kurvex {

namespace {

float sanitizedLength(float value)
{
    return value > 0.0f && std::isfinite(value) ? value : 0.0f;
}

Extent sanitized(Extent extent)
{
    return {sanitizedLength(extent.width), sanitizedLength(extent.height)};
}

}  // namespace

Chart::Chart(Extent extent, int capacity)
    : primitives_(capacity), extent_(sanitized(extent)), lastHeight_(roundHeight(extent_.height))
{}

void Chart::notify(std::string_view name)
{
    if (sink_ != nullptr)
        sink_->propertyChanged(name);
}

void Chart::Resize(Extent extent)
{
    extent_ = sanitized(extent);
    Layout();
}

Outcome Chart::get_Points(std::int16_t& value) const
{
    value = pointCount_;
    return {};
}

Outcome Chart::put_Points(std::int16_t value)
{
    if (value < 2)
        return {};
    try {
        std::vector<float> values(static_cast<std::size_t>(value), 0.0f);
        std::vector<float> ratios(static_cast<std::size_t>(value), 0.0f);
        std::vector<float> sizes(static_cast<std::size_t>(value), 0.0f);
        pointValues_.swap(values);
        pointRatios_.swap(ratios);
        pointSizes_.swap(sizes);
    } catch (const std::bad_alloc&) {
        return Error::OutOfMemory;  // nothing changed yet
    }
    // Over the old point count: the markers of the old point set go.
    skipFailure(AllPointSize(0));

    const int difference = (value - 1) - primitives_.lnLine.count();
    if (difference < 0) {
        RemoveLines(-difference);
    } else if (Outcome outcome = AddLines(difference); !outcome.ok()) {
        return outcome;
    }
    pointCount_ = static_cast<std::int16_t>(primitives_.lnLine.count() + 1);

    if (Outcome outcome = AllPointValue(50); !outcome.ok())
        return outcome;
    Layout();
    notify("Points");
    return {};
}

Outcome Chart::AddLines(int n)
{
    LineCollection& lines = primitives_.lnLine;
    const Line first = *lines.find(1);  // a copy: creating lines moves them
    const OleColor color = first.color;
    const std::int16_t style = first.style;
    const std::int16_t width = first.width;
    const int start = lines.count();
    for (int index = start + 1; index <= start + n; ++index) {
        if (Outcome outcome = lines.create(index); !outcome.ok())
            return outcome;
        skipFailure(lines.setColor(index, color));
        skipFailure(lines.setStyle(index, style));
        skipFailure(lines.setWidth(index, width));
    }
    return {};
}

void Chart::RemoveLines(int n)
{
    LineCollection& lines = primitives_.lnLine;
    const int target = lines.count() - n;
    while (lines.count() > target) {
        if (!lines.remove(lines.count()).ok())
            return;
    }
}

}  // namespace kurvex
