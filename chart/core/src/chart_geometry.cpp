// Placement: values to heights, the layout pass and markers centred on their points.
#include <cfloat>
#include <cmath>

#include "value_mapping.h"
#include <kurvex/chart.h>

namespace kurvex {

namespace {

// Keeps a segment end at its fraction of the height. A product too large for single
// precision stays at the largest finite value of its sign, far off the surface.
float rescaled(float y, std::int32_t oldHeight, float newHeight)
{
    const float fraction = static_cast<float>(static_cast<double>(y) / oldHeight);
    const float result = newHeight * fraction;
    if (std::isfinite(result))
        return result;
    return std::signbit(result) ? -FLT_MAX : FLT_MAX;
}

}  // namespace

Outcome Chart::SetPointValue(std::int16_t Point, float New_Val, float Upper, float Lower)
{
    float y = 0;
    if (Outcome outcome = valueToY(New_Val, Upper, Lower, lastHeight_, y); !outcome.ok())
        return outcome;
    LineCollection& lines = primitives_.lnLine;
    skipFailure(lines.setY1(Point, y));
    skipFailure(lines.setY2(Point - 1, y));
    if (inArrays(Point)) {
        pointValues_[static_cast<std::size_t>(Point - 1)] = New_Val;
        if (sizeAt(Point) > 0)
            skipFailure(PlacePoint(Point));
    }
    notify("PointValue");
    return {};
}

Outcome Chart::AllPointValue(float New_Val, float Upper, float Lower)
{
    for (int point = 1; point <= pointCount_; ++point) {
        if (Outcome outcome =
                SetPointValue(static_cast<std::int16_t>(point), New_Val, Upper, Lower);
            !outcome.ok())
            return outcome;
    }
    return {};
}

Outcome Chart::get_PointValue(std::int16_t Point, float& value) const
{
    value = inArrays(Point) ? pointValues_[static_cast<std::size_t>(Point - 1)] : 0.0f;
    return {};
}

void Chart::Layout()
{
    if (pointCount_ == 0)
        return;
    LineCollection& lines = primitives_.lnLine;
    const float step = extent_.width / static_cast<float>(pointCount_ - 1);
    const float height = extent_.height;
    // With no recorded height there is no fraction to keep: every y stays where it is.
    const bool rescale = lastHeight_ != 0;
    for (int i = 1; i <= pointCount_ - 1; ++i) {
        const Line* line = lines.find(i);
        if (line == nullptr)
            break;
        const float y1 = line->y1;
        const float y2 = line->y2;
        skipFailure(lines.setX1(i, static_cast<float>(i - 1) * step));
        skipFailure(lines.setX2(i, static_cast<float>(i) * step));
        if (rescale) {
            skipFailure(lines.setY1(i, rescaled(y1, lastHeight_, height)));
            skipFailure(lines.setY2(i, rescaled(y2, lastHeight_, height)));
        }
        skipFailure(lines.setVisible(i, true));
        if (inArrays(i) && sizeAt(i) > 0)
            skipFailure(PlacePoint(i));
    }
    if (inArrays(pointCount_) && sizeAt(pointCount_) > 0)
        skipFailure(PlacePoint(pointCount_));
    lastHeight_ = roundHeight(height);
}

Outcome Chart::PlacePoint(int point)
{
    const LineCollection& lines = primitives_.lnLine;
    float x = 0;
    float y = 0;
    if (const Line* line = lines.find(point)) {
        x = line->x1;
        y = line->y1;
    } else if (const Line* previous = lines.find(point - 1)) {
        x = previous->x2;
        y = previous->y2;
    } else {
        return Error::ElementDoesNotExist;
    }
    ShapeCollection& shapes = primitives_.sPoint;
    const FilledShape* shape = shapes.find(point);
    if (shape == nullptr)
        return Error::ElementDoesNotExist;
    if (Outcome outcome = shapes.move(point, x - shape->width / 2, y - shape->height / 2);
        !outcome.ok())
        return outcome;
    return shapes.setVisible(point, true);
}

}  // namespace kurvex
