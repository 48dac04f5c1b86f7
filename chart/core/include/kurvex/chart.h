#pragma once
// The segmented-line chart control: N points joined left to right by N - 1 segments,
// with a value, marker size and marker style per point and a colour, style and width per
// segment. Every published member returns an Outcome carrying the error number its caller
// reports; a property get delivers its value through the trailing reference.
//
// Host calls, in order: construction (with the surface's size), then InitProperties() or
// ReadProperties(), then Resize() whenever the size changes, WriteProperties() on saving.
// Everything runs on one thread.

#include <cstdint>
#include <string_view>
#include <vector>

#include <kurvex/outcome.h>
#include <kurvex/primitives.h>
#include <kurvex/property_store.h>

namespace kurvex {

// Width and height of the chart's surface, twips.
struct Extent {
    float width = 960;
    float height = 360;
};

// Whether a default's put tells the host; the second interface stores quietly.
enum class Notify { Send, Quiet };

class Chart {
public:
    explicit Chart(Extent extent = {}, int capacity = kMaxElements);
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // Host services.
    void setPropertySink(PropertyChangedSink* sink) { sink_ = sink; }
    Primitives& primitives() { return primitives_; }
    const Primitives& primitives() const { return primitives_; }
    Extent extent() const { return extent_; }
    std::int32_t lastHeight() const { return lastHeight_; }

    // Resize notification: records the new size (negative or NaN counts as 0) and runs
    // the layout pass.
    void Resize(Extent extent);
    // Layout pass: spreads the points over the width and rescales every y to the height.
    void Layout();

    Outcome InitProperties();
    Outcome ReadProperties(PropertyStore& store);
    Outcome WriteProperties(PropertyStore& store) const;

    // Point count and values.
    Outcome get_Points(std::int16_t& value) const;
    Outcome put_Points(std::int16_t value);
    Outcome AllPointValue(float New_Val, float Upper = 0, float Lower = 0);
    Outcome get_PointValue(std::int16_t Point, float& value) const;
    Outcome SetPointValue(std::int16_t Point, float New_Val, float Upper = 0, float Lower = 0);

    // Markers.
    Outcome AllPointSize(float New_Val);
    Outcome get_PointSize(std::int16_t Point, float& value) const;
    Outcome put_PointSize(std::int16_t Point, float New_Val);
    Outcome AllPointFillColor(OleColor New_Color);
    Outcome get_PointFillColor(std::int16_t Point, OleColor& value) const;
    Outcome put_PointFillColor(std::int16_t Point, OleColor New_Color);
    Outcome AllPointFillStyle(std::int32_t New_Style);
    Outcome get_PointFillStyle(std::int16_t Point, std::int32_t& value) const;
    Outcome put_PointFillStyle(std::int16_t Point, std::int32_t New_Style);
    Outcome AllPointShape(std::int32_t New_Shape);
    Outcome get_PointShape(std::int16_t Point, std::int32_t& value) const;
    Outcome put_PointShape(std::int16_t Point, std::int32_t New_Shape);

    // Defaults a marker takes each time it is given a size.
    Outcome get_DefPointFillColor(OleColor& value) const;
    Outcome put_DefPointFillColor(OleColor New_Color, Notify notify = Notify::Send);
    Outcome get_DefPointFillStyle(std::int32_t& value) const;
    Outcome put_DefPointFillStyle(std::int32_t New_Style, Notify notify = Notify::Send);
    Outcome get_DefPointShape(std::int32_t& value) const;
    Outcome put_DefPointShape(std::int32_t New_Shape, Notify notify = Notify::Send);

    // Segments.
    Outcome AllLineColor(OleColor New_Color);
    Outcome get_LineColor(std::int16_t vLine, OleColor& value) const;
    Outcome put_LineColor(std::int16_t vLine, OleColor New_Color);
    Outcome AllLineStyle(std::int32_t New_Style);
    Outcome get_LineStyle(std::int16_t vLine, std::int32_t& value) const;
    Outcome put_LineStyle(std::int16_t vLine, std::int32_t New_Style);
    Outcome AllLineWidth(std::int16_t New_Width);
    Outcome get_LineWidth(std::int16_t vLine, std::int16_t& value) const;
    Outcome put_LineWidth(std::int16_t vLine, std::int16_t New_Width);

private:
    Outcome AddLines(int n);
    void RemoveLines(int n);
    Outcome PlacePoint(int point);
    float pointY(int point, float y, float height) const;

    bool inArrays(int point) const
    {
        return point >= 1 && point <= static_cast<int>(pointSizes_.size());
    }
    float& sizeAt(int point) { return pointSizes_[static_cast<std::size_t>(point - 1)]; }
    float sizeAt(int point) const { return pointSizes_[static_cast<std::size_t>(point - 1)]; }
    void notify(std::string_view name);
    void collapsePointOne();
    // Marker 1 exists from creation on and is never removed.
    FilledShape markerOne() const { return *primitives_.sPoint.find(1); }

    Primitives primitives_;
    PropertyChangedSink* sink_ = nullptr;
    Extent extent_;
    std::int16_t pointCount_ = 0;
    std::int32_t lastHeight_ = 0;
    std::vector<float> pointSizes_;   // PointSizes(i) at [i - 1]; empty until the first put
    std::vector<float> pointValues_;  // PointValues(i) at [i - 1]
    std::vector<float> pointRatios_;  // where each value lies: 0 the bottom edge, 1 the top
    OleColor defPointFillColor_ = 0;
    std::int32_t defPointFillStyle_ = 0;
    std::int32_t defPointShape_ = 0;
};

}  // namespace kurvex
