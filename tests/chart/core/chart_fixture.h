/*
 * Collects shared test helpers. RecordingSink stands in for the chart's property sink and keeps
 * each notification name in arrival order. snapshot() copies the segments, the markers, every
 * point's size and value and the three defaults into a Snapshot that compares member by member.
 * line() and marker() turn a missing primitive into a thrown error, which fails the calling test.
 * pointSize() and pointValue() read one point without checking the outcome.
 */
#pragma once
// Shared helpers of the chart tests: a sink that records notifications and a snapshot of
// everything a chart shows and keeps, to prove that a member changed nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <kurvex/chart.h>

namespace kurvex::test {

struct RecordingSink : PropertyChangedSink {
    std::vector<std::string> names;
    void propertyChanged(std::string_view name) override { names.emplace_back(name); }
    long count(std::string_view name) const { return std::count(names.begin(), names.end(), name); }
};

struct Snapshot {
    std::vector<Line> lines;
    std::vector<FilledShape> shapes;
    std::vector<float> sizes;
    std::vector<float> values;
    std::int16_t points = 0;
    OleColor defColor = 0;
    std::int32_t defStyle = 0;
    std::int32_t defShape = 0;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const Chart& chart)
{
    Snapshot s;
    s.lines = chart.primitives().lnLine.items();
    // Indices start at 1, and a null find is a hole, so only existing markers are kept, in index
    // order.
    for (int i = 1; i <= chart.primitives().sPoint.upperBound(); ++i) {
        if (const FilledShape* shape = chart.primitives().sPoint.find(i))
            s.shapes.push_back(*shape);
    }
    skipFailure(chart.get_Points(s.points));
    // Reads one index past each end, 0 and points+1, so a change in what out-of-range indices
    // return also shows up.
    for (int i = 0; i <= s.points + 1; ++i) {
        // Each read starts from 0, so a getter that writes nothing leaves the same 0 in both
        // snapshots.
        float size = 0, value = 0;
        skipFailure(chart.get_PointSize(static_cast<std::int16_t>(i), size));
        skipFailure(chart.get_PointValue(static_cast<std::int16_t>(i), value));
        s.sizes.push_back(size);
        s.values.push_back(value);
    }
    skipFailure(chart.get_DefPointFillColor(s.defColor));
    skipFailure(chart.get_DefPointFillStyle(s.defStyle));
    skipFailure(chart.get_DefPointShape(s.defShape));
    return s;
}

inline const Line& line(const Chart& chart, int index)
{
    const Line* found = chart.primitives().lnLine.find(index);
    if (found == nullptr)
        throw std::runtime_error("no segment " + std::to_string(index));
    return *found;
}

inline const FilledShape& marker(const Chart& chart, int index)
{
    const FilledShape* found = chart.primitives().sPoint.find(index);
    if (found == nullptr)
        throw std::runtime_error("no marker " + std::to_string(index));
    return *found;
}

inline float pointSize(const Chart& chart, int point)
{
    // Starts at -1, so a getter that writes nothing shows as -1 rather than as a real size.
    float size = -1;
    skipFailure(chart.get_PointSize(static_cast<std::int16_t>(point), size));
    return size;
}

inline float pointValue(const Chart& chart, int point)
{
    float value = -1;
    skipFailure(chart.get_PointValue(static_cast<std::int16_t>(point), value));
    return value;
}

}  // namespace kurvex::test
