/*
 * Checks where the chart places things, in twips. A point's value sets the y of the segment ends
 * that meet at it. A resize spreads the points evenly over the width and recomputes every y from
 * the stored values, and markers are centred on their points. The fixture has three points on 3000
 * x 3000 and records notifications only after setup. Separate tests cover a chart never given a
 * count, a height taken to 0 and back, and values whose rescaling could overflow a float.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"

namespace kurvex::test {
namespace {

class Geometry : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(chart.put_Points(3).ok());
        chart.setPropertySink(&sink);
    }

    // y of point p: the start of segment p, or for the last point the end of the last segment.
    float y(int point) const
    {
        // Holds only for the fixture's three points: points 1 and 2 start segments 1 and 2, and
        // point 3 is only the end of segment 2.
        return point < 3 ? line(chart, point).y1 : line(chart, point - 1).y2;
    }

    Chart chart{Extent{3000, 3000}};
    RecordingSink sink;
};

TEST_F(Geometry, ValueInPercentOfTheHeight)
{
    ASSERT_TRUE(chart.SetPointValue(2, 50).ok());
    EXPECT_EQ(line(chart, 2).y1, 1500.0f);
    EXPECT_EQ(line(chart, 1).y2, 1500.0f);
    EXPECT_EQ(pointValue(chart, 2), 50.0f);

    // At height 3000, y is 3000 × (1 − value/100). So 25 gives 2250, 150 lands 1500 above the top
    // edge and -10 lands 300 below the bottom.
    const struct {
        float value, y;
    } cases[] = {{0, 3000}, {100, 0}, {150, -1500}, {25, 2250}, {-10, 3300}};
    for (const auto& c : cases) {
        ASSERT_TRUE(chart.SetPointValue(2, c.value).ok());
        EXPECT_EQ(y(2), c.y) << c.value;
        EXPECT_EQ(pointValue(chart, 2), c.value);
    }
}

TEST_F(Geometry, ValueWindowAndItsOutsideRows)
{
    // lower maps to the bottom edge and upper to the top. Inside 10..20 each unit is 300 twips, so
    // 15 gives 1500. Outside it, 30 lies 10 above and gives -1500, and 5 lies 5 below and gives
    // 3750, 150 twips a unit. An all-zero window passes here, while 5, 5, 5 fails with Overflow in
    // the policy table.
    const struct {
        float value, upper, lower, y;
    } cases[] = {
        {10, 20, 10, 3000},  {20, 20, 10, 0},    {15, 20, 10, 1500}, {5, 20, 10, 3750},
        {30, 20, 10, -1500}, {0, 20, 0, 3000},   {20, 20, 0, 0},     {5, 20, 0, 2250},
        {40, 20, 0, -3000},  {-10, 20, 0, 4500}, {0, 0, 0, 3000},    {-2, 2, -2, 3000},
        {-4, 2, -2, 6000},   {1, 2, -2, 750},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(chart.SetPointValue(2, c.value, c.upper, c.lower).ok());
        EXPECT_EQ(y(2), c.y) << c.value << " in " << c.lower << ".." << c.upper;
        EXPECT_EQ(pointValue(chart, 2), c.value) << "kept as passed";
    }
}

TEST_F(Geometry, FirstAndLastPointsMoveOneSegmentEndEach)
{
    // Point 1 has no segment before it, so only y1 of segment 1 moves; y2 stays at 1500, where the
    // untouched point 2 sits.
    ASSERT_TRUE(chart.SetPointValue(1, 100).ok());
    EXPECT_EQ(line(chart, 1).y1, 0.0f);
    EXPECT_EQ(line(chart, 1).y2, 1500.0f);
    EXPECT_EQ(line(chart, 2).y1, 1500.0f);

    ASSERT_TRUE(chart.SetPointValue(3, 0).ok());
    EXPECT_EQ(line(chart, 2).y2, 3000.0f);
    EXPECT_EQ(line(chart, 2).y1, 1500.0f);
    EXPECT_EQ(line(chart, 1).x1, 0.0f) << "x is never touched here";
}

TEST_F(Geometry, LayoutSpreadsPointsAndKeepsFractionsOfTheHeight)
{
    // At height 1500 the value 50 maps to 750. Grown back to 3000, it is recomputed as 1500, and x
    // is laid out in steps of 3000/2 twips.
    chart.Resize({3000, 1500});
    EXPECT_EQ(chart.lastHeight(), 1500);
    ASSERT_TRUE(chart.SetPointValue(2, 50).ok());
    EXPECT_EQ(y(2), 750.0f);

    chart.Resize({3000, 3000});

    EXPECT_EQ(line(chart, 1).x1, 0.0f);
    EXPECT_EQ(line(chart, 1).x2, 1500.0f);
    EXPECT_EQ(line(chart, 2).x1, 1500.0f);
    EXPECT_EQ(line(chart, 2).x2, 3000.0f);
    EXPECT_EQ(y(2), 1500.0f);
    EXPECT_EQ(line(chart, 1).y2, 1500.0f);
    EXPECT_EQ(pointValue(chart, 2), 50.0f);
    EXPECT_EQ(chart.lastHeight(), 3000);
}

TEST_F(Geometry, MarkersAreCentredOnTheirPoints)
{
    // Size 2 is 100 across, so the marker at (1500, 1500) starts 50 left of and above it, at 1450.
    // Marker 3 is 50 across at (3000, 0), so it starts at 2975 and -25.
    ASSERT_TRUE(chart.put_PointSize(2, 2).ok());
    EXPECT_EQ(marker(chart, 2).left, 1450.0f);
    EXPECT_EQ(marker(chart, 2).top, 1450.0f);
    EXPECT_EQ(marker(chart, 2).width, 100.0f);
    EXPECT_EQ(marker(chart, 2).height, 100.0f);
    EXPECT_TRUE(marker(chart, 2).visible);

    ASSERT_TRUE(chart.put_PointSize(3, 1).ok());
    ASSERT_TRUE(chart.SetPointValue(3, 100).ok());
    EXPECT_EQ(marker(chart, 3).left, 2975.0f) << "the last point: the end of the last segment";
    EXPECT_EQ(marker(chart, 3).top, -25.0f);

    ASSERT_TRUE(chart.put_PointSize(1, 4).ok());
    EXPECT_EQ(marker(chart, 1).left, -100.0f) << "half of it lies beyond the left edge";

    // Doubling the width puts point 2 at x 3000, so its marker starts at 2950.
    chart.Resize({6000, 3000});
    EXPECT_EQ(marker(chart, 2).left, 2950.0f) << "the layout pass re-places markers";
    EXPECT_EQ(marker(chart, 3).left, 5975.0f);
}

TEST_F(Geometry, CollapsedPointOneFollowsItsPointWithoutExtent)
{
    // Once hidden, marker 1 first sits at -10, -10, although point 1 is at y 1500. Moving the
    // point to value 100 puts the marker on the point itself, (0, 0), with no width.
    ASSERT_TRUE(chart.put_PointSize(1, 0).ok());
    EXPECT_EQ(marker(chart, 1).left, -10.0f);
    EXPECT_EQ(marker(chart, 1).top, -10.0f);
    ASSERT_TRUE(chart.SetPointValue(1, 100).ok());
    EXPECT_EQ(marker(chart, 1).left, 0.0f);
    EXPECT_EQ(marker(chart, 1).top, 0.0f);
    EXPECT_EQ(marker(chart, 1).width, 0.0f);
}

TEST_F(Geometry, IndicesOutsideThePointsMoveNothingButStillTell)
{
    const Snapshot before = snapshot(chart);
    // 0 and 4 lie just outside the three points and -1 below both. Each call succeeds, notifies
    // and moves nothing, so three notifications arrive.
    for (std::int16_t point : {0, 4, -1}) {
        ASSERT_TRUE(chart.SetPointValue(point, 10).ok());
        EXPECT_EQ(pointValue(chart, point), 0.0f);
    }
    EXPECT_EQ(snapshot(chart), before);
    EXPECT_EQ(sink.count("PointValue"), 3);
}

TEST(GeometryBeforeFirstPut, LayoutChangesNothingAndSegmentOneStillMoves)
{
    // The chart never got a count, so Resize leaves lastHeight at 360 and segment 1 as
    // Primitives::firstLine(). Values still map against 360, so 0 and 100 give 360 and 0.
    Chart chart;
    chart.Resize({3000, 3000});
    EXPECT_EQ(chart.lastHeight(), 360);
    EXPECT_EQ(line(chart, 1), Primitives::firstLine());

    ASSERT_TRUE(chart.SetPointValue(1, 0).ok());
    ASSERT_TRUE(chart.SetPointValue(2, 100).ok());
    EXPECT_EQ(line(chart, 1).y1, 360.0f);
    EXPECT_EQ(line(chart, 1).y2, 0.0f);
}

// A height taken to 0 and back must show the curve again: every y comes from its value.
TEST(GeometryZeroHeight, TheCurveReturnsWithTheHeight)
{
    Chart chart({3000, 3000});
    ASSERT_TRUE(chart.put_Points(4).ok());
    ASSERT_TRUE(chart.SetPointValue(2, 25).ok());
    ASSERT_TRUE(chart.SetPointValue(3, 15, 20, 10).ok());
    ASSERT_TRUE(chart.put_PointSize(3, 2).ok());
    // Exact copies, so the comparison after the trip through height 0 shows that no y drifted.
    const std::vector<Line> before = chart.primitives().lnLine.items();
    const FilledShape markerBefore = marker(chart, 3);

    chart.Resize({3000, 0});
    EXPECT_EQ(chart.lastHeight(), 0);
    for (const Line& segment : chart.primitives().lnLine.items()) {
        EXPECT_EQ(segment.y1, 0.0f);
        EXPECT_EQ(segment.y2, 0.0f);
    }
    chart.Resize({3000, 3000});
    EXPECT_EQ(chart.primitives().lnLine.items(), before);
    EXPECT_EQ(marker(chart, 3), markerBefore);
    EXPECT_EQ(pointValue(chart, 2), 25.0f);

    // A value given while there is no height shows once there is one.
    chart.Resize({3000, 0});
    // At height 0 the value 80 puts y at 0. At 2000 it becomes 2000 × 0.2 = 400, while 25 gives
    // 1500 and 15 in 10..20 gives 1000.
    ASSERT_TRUE(chart.SetPointValue(4, 80).ok());
    EXPECT_EQ(line(chart, 3).y2, 0.0f);
    chart.Resize({3000, 2000});
    EXPECT_EQ(line(chart, 3).y2, 400.0f);
    EXPECT_EQ(line(chart, 2).y1, 1500.0f);
    EXPECT_EQ(line(chart, 3).y1, 1000.0f) << "15 in the window 10..20 is half the height";
}

TEST(GeometryFarOff, RescalingNeverLeavesTheFiniteRange)
{
    // Both values lie far outside the 0..1 window. Scaling their y by the growth to 1e30 would
    // leave the float range, yet the ends must stay finite and on their own side of the chart.
    Chart chart({3000, 1});
    ASSERT_TRUE(chart.put_Points(2).ok());
    ASSERT_TRUE(chart.SetPointValue(1, 3e38f, 1, 0).ok());
    ASSERT_TRUE(chart.SetPointValue(2, -3e38f, 1, 0).ok());
    chart.Resize({3000, 1e30f});
    EXPECT_TRUE(std::isfinite(line(chart, 1).y1));
    EXPECT_TRUE(std::isfinite(line(chart, 1).y2));
    EXPECT_LT(line(chart, 1).y1, -1e38f) << "past the top edge it stays past the top edge";
    EXPECT_GT(line(chart, 1).y2, 1e38f);
}

}  // namespace
}  // namespace kurvex::test
