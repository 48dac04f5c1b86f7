#include <gtest/gtest.h>

#include "chart_fixture.h"
#include <kurvex/invariants.h>

namespace kurvex::test {
namespace {

constexpr OleColor kBlue = 0xFF0000;
constexpr OleColor kGreen = 0x00FF00;

#define READY_CHART(name, points, ...)                                                             \
    Chart name{Extent{__VA_ARGS__}};                                                               \
    ASSERT_TRUE(name.put_Points(points).ok())

TEST(Creation, HasSegmentOneAndMarkerOneOnly)
{
    const Chart chart;
    std::int16_t points = -1;
    ASSERT_TRUE(chart.get_Points(points).ok());
    EXPECT_EQ(points, 0);
    EXPECT_EQ(chart.lastHeight(), 360);
    EXPECT_EQ(chart.primitives().lnLine.count(), 1);
    EXPECT_EQ(line(chart, 1), Primitives::firstLine());
    EXPECT_EQ(chart.primitives().sPoint.count(), 1);
    EXPECT_EQ(marker(chart, 1), Primitives::firstShape());
}

TEST(Creation, RecordsTheHeightRoundedHalfToEven)
{
    EXPECT_EQ(Chart({100, 2500.5f}).lastHeight(), 2500);
    EXPECT_EQ(Chart({100, 2501.5f}).lastHeight(), 2502);
    EXPECT_EQ(Chart({100, 2501.4f}).lastHeight(), 2501);
}

TEST(PointsPut, BelowTwoChangesNothingAndTellsNothing)
{
    for (std::int16_t count : {1, 0, -5}) {
        Chart fresh;
        RecordingSink sink;
        fresh.setPropertySink(&sink);
        const Snapshot before = snapshot(fresh);
        EXPECT_TRUE(fresh.put_Points(count).ok());
        EXPECT_EQ(snapshot(fresh), before) << count;
        EXPECT_TRUE(sink.names.empty());

        READY_CHART(ready, 4, 3000, 3000);
        ASSERT_TRUE(ready.put_PointSize(3, 2).ok());
        ASSERT_TRUE(ready.SetPointValue(2, 70).ok());
        ASSERT_TRUE(ready.put_LineColor(1, kBlue).ok());
        const Snapshot readyBefore = snapshot(ready);
        EXPECT_TRUE(ready.put_Points(count).ok());
        EXPECT_EQ(snapshot(ready), readyBefore) << count;
    }
}

TEST(PointsPut, FirstPutOfThree)
{
    Chart chart({3000, 3000});
    ASSERT_TRUE(chart.put_LineColor(1, kGreen).ok());
    ASSERT_TRUE(chart.put_LineStyle(1, 3).ok());
    ASSERT_TRUE(chart.put_LineWidth(1, 2).ok());
    RecordingSink sink;
    chart.setPropertySink(&sink);

    ASSERT_TRUE(chart.put_Points(3).ok());

    ASSERT_EQ(chart.primitives().lnLine.count(), 2);
    EXPECT_EQ(line(chart, 2).color, kGreen);
    EXPECT_EQ(line(chart, 2).style, 3) << "new segments take segment 1's style";
    EXPECT_EQ(line(chart, 2).width, 2) << "and its width";
    for (int point = 1; point <= 3; ++point)
        EXPECT_EQ(pointValue(chart, point), 50.0f) << point;
    EXPECT_EQ(pointSize(chart, 1), 0.0f);
    EXPECT_EQ(marker(chart, 1), Primitives::firstShape()) << "the first put finds no old markers";
    EXPECT_EQ(sink.count("PointValue"), 3);
    ASSERT_FALSE(sink.names.empty());
    EXPECT_EQ(sink.names.back(), "Points");
    EXPECT_EQ(brokenInvariant(chart), "");
}

TEST(PointsPut, LeavesTheResetPicture)
{
    READY_CHART(chart, 5, 3000, 3000);
    for (int point = 2; point <= 5; ++point)
        ASSERT_TRUE(chart.put_PointSize(static_cast<std::int16_t>(point), 2).ok());
    ASSERT_TRUE(chart.SetPointValue(3, 10).ok());
    ASSERT_TRUE(chart.put_LineColor(2, kBlue).ok());

    ASSERT_TRUE(chart.put_Points(3).ok());

    ASSERT_EQ(chart.primitives().lnLine.count(), 2) << "segments 3 and 4 removed";
    EXPECT_EQ(line(chart, 2).color, kBlue) << "surviving segments keep their colour";
    EXPECT_EQ(chart.primitives().sPoint.count(), 1) << "every marker but marker 1 removed";
    EXPECT_EQ(pointSize(chart, 1), 0.01f);
    EXPECT_EQ(marker(chart, 1).width, 0.0f);
    for (int point = 1; point <= 3; ++point)
        EXPECT_EQ(pointValue(chart, point), 50.0f) << point;
    EXPECT_EQ(pointValue(chart, 4), 0.0f);
    const float xs[] = {0, 1500, 3000};
    for (int i = 1; i <= 2; ++i) {
        const Line& segment = line(chart, i);
        EXPECT_EQ(segment.x1, xs[i - 1]);
        EXPECT_EQ(segment.x2, xs[i]);
        EXPECT_EQ(segment.y1, 1500.0f);
        EXPECT_EQ(segment.y2, 1500.0f);
        EXPECT_TRUE(segment.visible);
    }
    EXPECT_EQ(brokenInvariant(chart), "");
}

TEST(PointsPut, GrowingGivesNewSegmentsSegmentOnesColour)
{
    READY_CHART(chart, 3, 3000, 3000);
    ASSERT_TRUE(chart.put_LineColor(2, kBlue).ok());
    ASSERT_TRUE(chart.put_LineColor(1, kGreen).ok());
    ASSERT_TRUE(chart.put_Points(6).ok());
    EXPECT_EQ(line(chart, 2).color, kBlue);
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(line(chart, i).color, kGreen) << i;
    EXPECT_EQ(brokenInvariant(chart), "");
}

TEST(PointsPut, SameCountKeepsSegmentsButResetsValuesAndMarkers)
{
    READY_CHART(chart, 4, 3000, 3000);
    ASSERT_TRUE(chart.put_PointSize(2, 3).ok());
    ASSERT_TRUE(chart.SetPointValue(2, 90).ok());
    ASSERT_TRUE(chart.put_LineColor(3, kBlue).ok());

    ASSERT_TRUE(chart.put_Points(4).ok());

    EXPECT_EQ(chart.primitives().lnLine.count(), 3);
    EXPECT_EQ(line(chart, 3).color, kBlue);
    EXPECT_EQ(pointValue(chart, 2), 50.0f);
    EXPECT_EQ(pointSize(chart, 2), 0.0f);
    EXPECT_FALSE(chart.primitives().sPoint.exists(2));
    EXPECT_EQ(line(chart, 1).y2, 1500.0f);
}

TEST(PointsPut, TwoPointsOnANewChartUseSegmentOneAlone)
{
    READY_CHART(chart, 2, 3000, 3000);
    std::int16_t points = 0;
    ASSERT_TRUE(chart.get_Points(points).ok());
    EXPECT_EQ(points, 2);
    EXPECT_EQ(chart.primitives().lnLine.count(), 1);
    EXPECT_EQ(line(chart, 1).x1, 0.0f);
    EXPECT_EQ(line(chart, 1).x2, 3000.0f);
    EXPECT_EQ(brokenInvariant(chart), "");
}

TEST(PointsPut, LargestCount)
{
    READY_CHART(chart, 32767, 32766 * 15.0f, 3000);
    EXPECT_EQ(chart.primitives().lnLine.count(), 32766);
    EXPECT_EQ(brokenInvariant(chart), "");
}

TEST(PointsPut, ASegmentThatCannotBeCreatedFailsThePut)
{
    Chart chart({3000, 3000}, 4);  // room for four segments
    ASSERT_TRUE(chart.put_Points(3).ok());
    ASSERT_TRUE(chart.put_PointSize(2, 2).ok());
    RecordingSink sink;
    chart.setPropertySink(&sink);

    EXPECT_EQ(chart.put_Points(7).error(), Error::OutOfMemory);

    std::int16_t points = 0;
    ASSERT_TRUE(chart.get_Points(points).ok());
    EXPECT_EQ(points, 3) << "the count stays";
    EXPECT_FALSE(chart.primitives().sPoint.exists(2)) << "the markers are already gone";
    EXPECT_EQ(pointValue(chart, 2), 0.0f) << "the arrays are already new";
    EXPECT_EQ(sink.count("Points"), 0);
}

}  // namespace
}  // namespace kurvex::test
