#include <kurvex/invariants.h>

#include <cmath>

namespace kurvex {

namespace {

std::string checkPoint(const Chart& chart, int point)
{
    const auto index = static_cast<std::int16_t>(point);
    float size = 0;
    skipFailure(chart.get_PointSize(index, size));
    const bool hasMarker = chart.primitives().sPoint.exists(point);
    if (point > 1 && hasMarker != (size > 0))
        return "marker " + std::to_string(point) +
               " exists while its size is not positive, or the reverse";
    OleColor colour = 0;
    if (chart.get_PointFillColor(index, colour).error() == Error::SubscriptOutOfRange)
        return "point " + std::to_string(point) + " lies outside the arrays";
    return {};
}

std::string checkSegment(const LineCollection& lines, int index)
{
    const Line& line = *lines.find(index);
    if (!line.visible)
        return "segment " + std::to_string(index) + " is hidden";
    if (!std::isfinite(line.x1) || !std::isfinite(line.y1) || !std::isfinite(line.x2) ||
        !std::isfinite(line.y2))
        return "segment " + std::to_string(index) + " has a coordinate that is not finite";
    if (index > 1) {
        const Line& previous = *lines.find(index - 1);
        if (previous.x2 != line.x1 || previous.y2 != line.y1)
            return "segments " + std::to_string(index - 1) + " and " + std::to_string(index) +
                   " do not meet";
    }
    return {};
}

}  // namespace

std::string brokenInvariant(const Chart& chart)
{
    std::int16_t points = 0;
    skipFailure(chart.get_Points(points));
    const LineCollection& lines = chart.primitives().lnLine;
    if (points < 2)
        return "the point count is below 2";
    if (points != lines.count() + 1)
        return "the point count is not the number of segments + 1";
    OleColor colour = 0;
    if (chart
            .get_PointFillColor(static_cast<std::int16_t>(points + 1 > 32767 ? 0 : points + 1),
                                colour)
            .error() != Error::SubscriptOutOfRange)
        return "the arrays reach beyond the point count";
    if (!chart.primitives().sPoint.exists(1))
        return "marker 1 is gone";
    for (int index = 1; index < points; ++index) {
        if (std::string broken = checkSegment(lines, index); !broken.empty())
            return broken;
    }
    for (int point = 1; point <= points; ++point) {
        if (std::string broken = checkPoint(chart, point); !broken.empty())
            return broken;
    }
    if (chart.primitives().sPoint.upperBound() > points)
        return "a marker exists beyond the last point";
    return {};
}

}  // namespace kurvex
