// Each member's failure policy: what it reports for bad input, whether it tells the host,
// and whether a failure leaves everything as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "chart_fixture.h"

namespace kurvex::test {
namespace {

// One row of the table: the call, the error it must report, the single notification name it may
// send and how often, and what it does to the snapshot.
struct Policy {
    const char* name;
    std::function<Outcome(Chart&)> call;
    Error error;                      // None: the member succeeds
    std::optional<const char*> sent;  // the notification expected, if any
    // False is a firm claim: the test then requires the snapshot to differ, it does not merely
    // allow it.
    bool changesNothing;
    std::size_t times = 1;  // how often it is sent
};

// Three points on 3000 x 3000 twips; point 2 has a marker, point 3 none; point 1 hidden.
class FailurePolicy : public testing::TestWithParam<Policy> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(chart.put_Points(3).ok());
        ASSERT_TRUE(chart.put_PointSize(2, 2).ok());
        // Size 0 on point 1 is the hiding step; HidingPointOneKeepsItsMarkerAndStyle shows it
        // reads back as 0.01.
        ASSERT_TRUE(chart.put_PointSize(1, 0).ok());
        // Attached last, so the setup's own notifications are not recorded and only the member
        // under test is counted.
        chart.setPropertySink(&sink);
    }

    Chart chart{Extent{3000, 3000}};
    RecordingSink sink;
};

TEST_P(FailurePolicy, ReportsAndTellsAsItsPolicySays)
{
    const Policy& policy = GetParam();
    // Taken before the call, so the comparison covers everything the member could touch.
    const Snapshot before = snapshot(chart);

    const Outcome outcome = policy.call(chart);

    EXPECT_EQ(outcome.error(), policy.error);
    if (policy.sent) {
        EXPECT_EQ(sink.names.size(), policy.times);
        // Every recorded name must be the expected one: the expected name's count has to equal the
        // total.
        EXPECT_EQ(sink.count(*policy.sent), static_cast<long>(sink.names.size()));
    } else {
        // The message is streamed only when the check fails, so front() is reached only when names
        // is not empty.
        EXPECT_TRUE(sink.names.empty()) << sink.names.front();
    }
    if (policy.changesNothing)
        EXPECT_EQ(snapshot(chart), before);
    else
        EXPECT_NE(snapshot(chart), before);
}

// A named empty optional, so rows read as silent; it converts to an empty std::optional<const
// char*>.
constexpr std::nullopt_t kSilent = std::nullopt;

// Each row becomes its own test, named by its name field, so names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Members, FailurePolicy,
    testing::Values(
        // Point count and values.
        Policy{"points_1", [](Chart& c) { return c.put_Points(1); }, Error::None, kSilent, true},
        Policy{"value_zero_window", [](Chart& c) { return c.SetPointValue(2, 5, 5, 5); },
               Error::Overflow, kSilent, true},
        Policy{"value_upper_zero_lower_set", [](Chart& c) { return c.SetPointValue(2, 5, 0, 3); },
               Error::Overflow, kSilent, true},
        Policy{"value_too_large", [](Chart& c) { return c.SetPointValue(2, 3e38f, 1e-3f, 0); },
               Error::Overflow, kSilent, true},
        Policy{"value_nan", [](Chart& c) { return c.SetPointValue(2, std::nanf("")); },
               Error::Overflow, kSilent, true},
        Policy{"value_point_0", [](Chart& c) { return c.SetPointValue(0, 10); }, Error::None,
               "PointValue", true},
        Policy{"value_point_4", [](Chart& c) { return c.SetPointValue(4, 10); }, Error::None,
               "PointValue", true},
        Policy{"all_values_zero_window", [](Chart& c) { return c.AllPointValue(5, 5, 5); },
               Error::Overflow, kSilent, true},
        // Marker sizes: never an error.
        Policy{"size_point_0", [](Chart& c) { return c.put_PointSize(0, 2); }, Error::None, kSilent,
               true},
        Policy{"size_point_4", [](Chart& c) { return c.put_PointSize(4, 2); }, Error::None, kSilent,
               true},
        Policy{"size_remove", [](Chart& c) { return c.put_PointSize(2, 0); }, Error::None, kSilent,
               false},
        Policy{"size_width_rejected", [](Chart& c) { return c.put_PointSize(3, 1e9f); },
               Error::None, "PointSize", false},
        Policy{"all_sizes_nan", [](Chart& c) { return c.AllPointSize(std::nanf("")); }, Error::None,
               kSilent, true},
        // Per-point styles.
        Policy{"fill_colour_get_point_0",
               [](Chart& c) {
                   // v is only an output; the row checks the error and that nothing changed, not
                   // what was read.
                   OleColor v;
                   return c.get_PointFillColor(0, v);
               },
               Error::SubscriptOutOfRange, kSilent, true},
        Policy{"fill_colour_put_point_4", [](Chart& c) { return c.put_PointFillColor(4, 1); },
               Error::SubscriptOutOfRange, kSilent, true},
        Policy{"fill_colour_no_marker", [](Chart& c) { return c.put_PointFillColor(3, 1); },
               Error::None, kSilent, true},
        Policy{"fill_colour_hidden_point_1", [](Chart& c) { return c.put_PointFillColor(1, 1); },
               Error::None, "PointFillColor", false},
        Policy{"fill_style_unnarrowable", [](Chart& c) { return c.put_PointFillStyle(2, 40000); },
               Error::Overflow, kSilent, true},
        Policy{"fill_style_rejected", [](Chart& c) { return c.put_PointFillStyle(2, 8); },
               Error::InvalidValue, kSilent, true},
        Policy{"fill_style_no_marker", [](Chart& c) { return c.put_PointFillStyle(3, 40000); },
               Error::None, kSilent, true},
        Policy{"shape_unnarrowable", [](Chart& c) { return c.put_PointShape(2, -40000); },
               Error::Overflow, kSilent, true},
        Policy{"shape_rejected", [](Chart& c) { return c.put_PointShape(2, 6); },
               Error::InvalidValue, kSilent, true},
        Policy{"shape_get_point_4",
               [](Chart& c) {
                   // Point 4 is one past the three points. This getter reports it as out of range,
                   // while put_PointSize and SetPointValue accept index 4 without an error.
                   std::int32_t v;
                   return c.get_PointShape(4, v);
               },
               Error::SubscriptOutOfRange, kSilent, true},
        Policy{"all_fill_styles_stop_at_point_1",
               [](Chart& c) { return c.AllPointFillStyle(70000); }, Error::Overflow, kSilent, true},
        Policy{"all_shapes", [](Chart& c) { return c.AllPointShape(1); }, Error::None, "PointShape",
               false, 2},
        // Segments.
        Policy{"line_colour_get_3",
               [](Chart& c) {
                   // Three points give two segments, so segment 3 does not exist. put_LineColor on
                   // it succeeds and notifies, while get_LineColor and put_LineWidth report it.
                   OleColor v;
                   return c.get_LineColor(3, v);
               },
               Error::ElementDoesNotExist, kSilent, true},
        Policy{"line_colour_put_3", [](Chart& c) { return c.put_LineColor(3, 1); }, Error::None,
               "LineColor", true},
        Policy{"line_style_unnarrowable", [](Chart& c) { return c.put_LineStyle(1, 40000); },
               Error::None, "LineStyle", true},
        Policy{"line_style_rejected", [](Chart& c) { return c.put_LineStyle(1, 7); }, Error::None,
               "LineStyle", true},
        Policy{"line_style_get_0",
               [](Chart& c) {
                   // Segment 0 lies below the first index, which is 1.
                   std::int32_t v;
                   return c.get_LineStyle(0, v);
               },
               Error::ElementDoesNotExist, kSilent, true},
        Policy{"line_width_put_3", [](Chart& c) { return c.put_LineWidth(3, 2); },
               Error::ElementDoesNotExist, kSilent, true},
        Policy{"line_width_0", [](Chart& c) { return c.put_LineWidth(1, 0); }, Error::InvalidValue,
               kSilent, true},
        Policy{"line_width_too_wide",
               [](Chart& c) { return c.put_LineWidth(2, kMaxLineWidth + 1); }, Error::InvalidValue,
               kSilent, true},
        Policy{"all_line_widths_0", [](Chart& c) { return c.AllLineWidth(0); }, Error::InvalidValue,
               kSilent, true},
        // Defaults: stored whole, never checked.
        Policy{"default_shape_unnarrowable", [](Chart& c) { return c.put_DefPointShape(40000); },
               Error::None, "DefPointShape", false},
        Policy{"default_fill_style_quiet",
               [](Chart& c) { return c.put_DefPointFillStyle(9, Notify::Quiet); }, Error::None,
               kSilent, false}),
    [](const testing::TestParamInfo<Policy>& info) { return std::string(info.param.name); });

class Styles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(chart.put_Points(3).ok()); }
    Chart chart{Extent{3000, 3000}};
};

// With four points there are three segments. The rejected -1 leaves segment 1 at 1 and segment 3
// at 5, so nothing was written, not even the first segment. The later 4 reaches all three.
TEST_F(Styles, BulkWidthReportsARejectedWidth)
{
    ASSERT_TRUE(chart.put_Points(4).ok());
    ASSERT_TRUE(chart.put_LineWidth(3, 5).ok());
    EXPECT_EQ(chart.AllLineWidth(-1).error(), Error::InvalidValue);
    EXPECT_EQ(line(chart, 1).width, 1);
    EXPECT_EQ(line(chart, 3).width, 5);
    ASSERT_TRUE(chart.AllLineWidth(4).ok());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(line(chart, i).width, 4) << i;
}

// Sizing a marker again rebuilds it from the defaults. The custom colour and shape 4 give way to
// the default colour 0x123456 and shape 0, and size 2 gives width 100, 50 twips per unit.
TEST_F(Styles, PositiveSizeGivesTheMarkerTheDefaultsAgain)
{
    ASSERT_TRUE(chart.put_DefPointFillColor(0x123456).ok());
    ASSERT_TRUE(chart.put_PointSize(2, 1).ok());
    ASSERT_TRUE(chart.put_PointFillColor(2, 0xABCDEF).ok());
    ASSERT_TRUE(chart.put_PointShape(2, 4).ok());
    ASSERT_TRUE(chart.put_PointSize(2, 2).ok());
    EXPECT_EQ(marker(chart, 2).fillColor, 0x123456u);
    EXPECT_EQ(marker(chart, 2).shape, 0);
    EXPECT_EQ(marker(chart, 2).width, 100.0f);
}

// A default reaches a marker only when a size is set. Marker 2, sized before the change, keeps
// shape 0, while marker 3, sized after it, gets 1.
TEST_F(Styles, ADefaultChangesNoMarkerUntilTheNextSize)
{
    ASSERT_TRUE(chart.put_PointSize(2, 1).ok());
    ASSERT_TRUE(chart.put_DefPointShape(1).ok());
    std::int32_t shape = -1;
    ASSERT_TRUE(chart.get_PointShape(2, shape).ok());
    EXPECT_EQ(shape, 0);
    ASSERT_TRUE(chart.put_PointSize(3, 1).ok());
    ASSERT_TRUE(chart.get_PointShape(3, shape).ok());
    EXPECT_EQ(shape, 1);
}

// The default setters take 70000 (like the 40000 the table calls unnarrowable) and fill style 9
// without an error. Sizing point 2 again then keeps shape 4 and fill style 0 rather than taking
// them, yet still applies the size: 3 gives 150.
TEST_F(Styles, AnUnusableDefaultLeavesTheMarkersEarlierAttribute)
{
    ASSERT_TRUE(chart.put_PointSize(2, 1).ok());
    ASSERT_TRUE(chart.put_PointShape(2, 4).ok());
    ASSERT_TRUE(chart.put_DefPointShape(70000).ok());
    ASSERT_TRUE(chart.put_DefPointFillStyle(9).ok());
    ASSERT_TRUE(chart.put_PointSize(2, 3).ok());
    EXPECT_EQ(marker(chart, 2).shape, 4);
    EXPECT_EQ(marker(chart, 2).fillStyle, 0);
    EXPECT_EQ(marker(chart, 2).width, 150.0f);
}

// Size 0 on point 1 keeps the marker hidden: it reads back 0.01, and its colour 255 stays. On
// point 3, a size of -1 after 2 reads back 0, and the colour then reads 0.
TEST_F(Styles, HidingPointOneKeepsItsMarkerAndStyle)
{
    ASSERT_TRUE(chart.put_PointSize(1, 0).ok());
    EXPECT_EQ(pointSize(chart, 1), 0.01f);
    OleColor colour = 0;
    ASSERT_TRUE(chart.get_PointFillColor(1, colour).ok());
    EXPECT_EQ(colour, 255u);

    ASSERT_TRUE(chart.put_PointSize(3, 2).ok());
    ASSERT_TRUE(chart.put_PointSize(3, -1).ok());
    EXPECT_EQ(pointSize(chart, 3), 0.0f);
    ASSERT_TRUE(chart.get_PointFillColor(3, colour).ok());
    EXPECT_EQ(colour, 0u);
}

// Styles come back unchanged through the 32-bit getters, -1 included, and AllLineColor reaches
// segment 2.
TEST_F(Styles, StylesReadBackSignExtended)
{
    ASSERT_TRUE(chart.put_LineStyle(2, 4).ok());
    std::int32_t style = 0;
    ASSERT_TRUE(chart.get_LineStyle(2, style).ok());
    EXPECT_EQ(style, 4);
    ASSERT_TRUE(chart.put_DefPointShape(-1).ok());
    ASSERT_TRUE(chart.get_DefPointShape(style).ok());
    EXPECT_EQ(style, -1);
    ASSERT_TRUE(chart.AllLineColor(0xFF0000).ok());
    OleColor colour = 0;
    ASSERT_TRUE(chart.get_LineColor(2, colour).ok());
    EXPECT_EQ(colour, 0xFF0000u);
}

}  // namespace
}  // namespace kurvex::test
