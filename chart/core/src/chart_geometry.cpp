// Placement: values to heights, the layout pass and markers centred on their points.
#include <cfloat>
#include <cmath>

#include "value_mapping.h"
#include <kurvex/chart.h>

namespace kurvex {

namespace {

// A y too far off the surface for single precision stays at the largest finite value of
// its sign.
float farOff(bool above)
{
    return above ? -FLT_MAX : FLT_MAX;
}

// Keeps a segment end at its fraction of the height.
float rescaled(float y, std::int32_t oldHeight, float newHeight)
{
    const float fraction = static_cast<float>(static_cast<double>(y) / oldHeight);
    const float result = newHeight * fraction;
    return std::isfinite(result) ? result : farOff(std::signbit(result));
}

}  // namespace

Outcome Chart::SetPointValue(std::int16_t Point, float New_Val, float Upper, float Lower)
{
    float ratio = 0;
    float y = 0;
    if (Outcome outcome = valueToRatio(New_Val, Upper, Lower, ratio); !outcome.ok())
        return outcome;
    if (Outcome outcome = ratioToY(ratio, static_cast<float>(lastHeight_), y); !outcome.ok())
        return outcome;
    LineCollection& lines = primitives_.lnLine;
    skipFailure(lines.setY1(Point, y));
    skipFailure(lines.setY2(Point - 1, y));
    if (inArrays(Point)) {
        pointValues_[static_cast<std::size_t>(Point - 1)] = New_Val;
        pointRatios_[static_cast<std::size_t>(Point - 1)] = ratio;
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
    for (int i = 1; i <= pointCount_ - 1; ++i) {
        const Line* line = lines.find(i);
        if (line == nullptr)
            break;
        const float y1 = pointY(i, line->y1, height);
        const float y2 = pointY(i + 1, line->y2, height);
        skipFailure(lines.setX1(i, static_cast<float>(i - 1) * step));
        skipFailure(lines.setX2(i, static_cast<float>(i) * step));
        skipFailure(lines.setY1(i, y1));
        skipFailure(lines.setY2(i, y2));
        skipFailure(lines.setVisible(i, true));
        if (inArrays(i) && sizeAt(i) > 0)
            skipFailure(PlacePoint(i));
    }
    if (inArrays(pointCount_) && sizeAt(pointCount_) > 0)
        skipFailure(PlacePoint(pointCount_));
    lastHeight_ = roundHeight(height);
}

// Mapped afresh from the point's value rather than scaled from its old y, so that a height
// taken to 0 and back shows the curve again. Only a point outside the arrays (after a failed
// Points put) keeps its fraction of the old height, or its y when there was none.
float Chart::pointY(int point, float y, float height) const
{
    if (!inArrays(point))
        return lastHeight_ != 0 ? rescaled(y, lastHeight_, height) : y;
    const float ratio = pointRatios_[static_cast<std::size_t>(point - 1)];
    float mapped = 0;
    return ratioToY(ratio, height, mapped).ok() ? mapped : farOff(ratio > 0);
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
