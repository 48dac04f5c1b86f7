// Marker sizes, marker styles and the defaults a marker takes when it is given a size.
#include <cmath>

#include "value_mapping.h"
#include <kurvex/chart.h>

namespace kurvex {

namespace {
constexpr float kTwipsPerSizeUnit = 50.0f;
constexpr float kHiddenPointOneSize = 0.01f;
}  // namespace

void Chart::collapsePointOne()
{
    ShapeCollection& shapes = primitives_.sPoint;
    skipFailure(shapes.move(1, -10, -10));
    skipFailure(shapes.setWidth(1, 0));
    skipFailure(shapes.setHeight(1, 0));
    if (inArrays(1))
        sizeAt(1) = kHiddenPointOneSize;
}

// Every step that fails is skipped; the member itself never fails.
Outcome Chart::put_PointSize(std::int16_t Point, float New_Val)
{
    ShapeCollection& shapes = primitives_.sPoint;
    if (std::isnan(New_Val))
        return {};  // neither a size nor none: leave the point as it is
    if (New_Val <= 0) {
        if (Point == 1) {
            collapsePointOne();
        } else {
            skipFailure(shapes.remove(Point));
            if (inArrays(Point))
                sizeAt(Point) = 0;
        }
        return {};
    }
    if (!inArrays(Point))
        return {};
    if (sizeAt(Point) <= 0 && Point > 1)
        skipFailure(shapes.create(Point));
    if (!shapes.exists(Point))
        return {};  // a size without its marker would break the pairing of the two
    skipFailure(shapes.setFillColor(Point, defPointFillColor_));
    if (std::int16_t code = 0; narrowCode(defPointFillStyle_, code))
        skipFailure(shapes.setFillStyle(Point, code));
    if (std::int16_t code = 0; narrowCode(defPointShape_, code))
        skipFailure(shapes.setShape(Point, code));
    const float extent = New_Val * kTwipsPerSizeUnit;
    skipFailure(shapes.setWidth(Point, extent));
    skipFailure(shapes.setHeight(Point, extent));
    skipFailure(PlacePoint(Point));
    sizeAt(Point) = New_Val;
    notify("PointSize");
    return {};
}

Outcome Chart::get_PointSize(std::int16_t Point, float& value) const
{
    value = inArrays(Point) ? sizeAt(Point) : 0.0f;
    return {};
}

Outcome Chart::AllPointSize(float New_Val)
{
    for (int point = 1; point <= pointCount_; ++point)
        skipFailure(put_PointSize(static_cast<std::int16_t>(point), New_Val));
    return {};
}

// ---- per-point styles: only points that have a marker take them ----

Outcome Chart::get_PointFillColor(std::int16_t Point, OleColor& value) const
{
    if (!inArrays(Point))
        return Error::SubscriptOutOfRange;
    value = 0;
    if (sizeAt(Point) == 0)
        return {};
    const FilledShape* shape = primitives_.sPoint.find(Point);
    if (shape == nullptr)
        return Error::ElementDoesNotExist;
    value = shape->fillColor;
    return {};
}

Outcome Chart::put_PointFillColor(std::int16_t Point, OleColor New_Color)
{
    if (!inArrays(Point))
        return Error::SubscriptOutOfRange;
    if (sizeAt(Point) == 0)
        return {};
    if (Outcome outcome = primitives_.sPoint.setFillColor(Point, New_Color); !outcome.ok())
        return outcome;
    notify("PointFillColor");
    return {};
}

namespace {

Outcome readCode(const FilledShape* shape, std::int16_t FilledShape::*member, std::int32_t& value)
{
    if (shape == nullptr)
        return Error::ElementDoesNotExist;
    value = shape->*member;  // sign-extends
    return {};
}

}  // namespace

Outcome Chart::get_PointFillStyle(std::int16_t Point, std::int32_t& value) const
{
    if (!inArrays(Point))
        return Error::SubscriptOutOfRange;
    value = 0;
    if (sizeAt(Point) == 0)
        return {};
    return readCode(primitives_.sPoint.find(Point), &FilledShape::fillStyle, value);
}

Outcome Chart::put_PointFillStyle(std::int16_t Point, std::int32_t New_Style)
{
    if (!inArrays(Point))
        return Error::SubscriptOutOfRange;
    if (sizeAt(Point) == 0)
        return {};
    std::int16_t code = 0;
    if (!narrowCode(New_Style, code))
        return Error::Overflow;
    if (Outcome outcome = primitives_.sPoint.setFillStyle(Point, code); !outcome.ok())
        return outcome;
    notify("PointFillStyle");
    return {};
}

Outcome Chart::get_PointShape(std::int16_t Point, std::int32_t& value) const
{
    if (!inArrays(Point))
        return Error::SubscriptOutOfRange;
    value = 0;
    if (sizeAt(Point) == 0)
        return {};
    return readCode(primitives_.sPoint.find(Point), &FilledShape::shape, value);
}

Outcome Chart::put_PointShape(std::int16_t Point, std::int32_t New_Shape)
{
    if (!inArrays(Point))
        return Error::SubscriptOutOfRange;
    if (sizeAt(Point) == 0)
        return {};
    std::int16_t code = 0;
    if (!narrowCode(New_Shape, code))
        return Error::Overflow;
    if (Outcome outcome = primitives_.sPoint.setShape(Point, code); !outcome.ok())
        return outcome;
    notify("PointShape");
    return {};
}

Outcome Chart::AllPointFillColor(OleColor New_Color)
{
    for (int point = 1; point <= pointCount_; ++point) {
        if (Outcome outcome = put_PointFillColor(static_cast<std::int16_t>(point), New_Color);
            !outcome.ok())
            return outcome;
    }
    return {};
}

Outcome Chart::AllPointFillStyle(std::int32_t New_Style)
{
    for (int point = 1; point <= pointCount_; ++point) {
        if (Outcome outcome = put_PointFillStyle(static_cast<std::int16_t>(point), New_Style);
            !outcome.ok())
            return outcome;
    }
    return {};
}

Outcome Chart::AllPointShape(std::int32_t New_Shape)
{
    for (int point = 1; point <= pointCount_; ++point) {
        if (Outcome outcome = put_PointShape(static_cast<std::int16_t>(point), New_Shape);
            !outcome.ok())
            return outcome;
    }
    return {};
}

// ---- defaults: stored whole, never checked ----

Outcome Chart::get_DefPointFillColor(OleColor& value) const
{
    value = defPointFillColor_;
    return {};
}

Outcome Chart::put_DefPointFillColor(OleColor New_Color, Notify notify_)
{
    defPointFillColor_ = New_Color;
    if (notify_ == Notify::Send)
        notify("DefPointFillColor");
    return {};
}

Outcome Chart::get_DefPointFillStyle(std::int32_t& value) const
{
    value = defPointFillStyle_;
    return {};
}

Outcome Chart::put_DefPointFillStyle(std::int32_t New_Style, Notify notify_)
{
    defPointFillStyle_ = New_Style;
    if (notify_ == Notify::Send)
        notify("DefPointFillStyle");
    return {};
}

Outcome Chart::get_DefPointShape(std::int32_t& value) const
{
    value = defPointShape_;
    return {};
}

Outcome Chart::put_DefPointShape(std::int32_t New_Shape, Notify notify_)
{
    defPointShape_ = New_Shape;
    if (notify_ == Notify::Send)
        notify("DefPointShape");
    return {};
}

}  // namespace kurvex
