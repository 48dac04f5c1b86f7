/*
 * Covers the chart's settings: InitProperties for a new chart, ReadProperties from a store and
 * WriteProperties into one. Only the point count and the three marker defaults are saved, in a
 * fixed order with fixed types. Reading accepts stored values of many types and matches keys in
 * any case. Absent keys fall back to 3 points and the defaults 255, 0 and 3, and point 1 is hidden
 * last. A read stops at its first failure and keeps what it has already set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"

namespace kurvex::test {
namespace {

std::int16_t points(const Chart& chart)
{
    std::int16_t value = -1;
    skipFailure(chart.get_Points(value));
    return value;
}

struct Defaults {
    OleColor color;
    std::int32_t style, shape;
    bool operator==(const Defaults&) const = default;
};

Defaults defaults(const Chart& chart)
{
    // Zeroed, so a getter that writes nothing reads as 0.
    Defaults d{};
    skipFailure(chart.get_DefPointFillColor(d.color));
    skipFailure(chart.get_DefPointFillStyle(d.style));
    skipFailure(chart.get_DefPointShape(d.shape));
    return d;
}

// InitProperties gives 3 points and the defaults 255, 0 and 3 without notifying those defaults. It
// leaves point 1 at size 0, whereas ReadProperties hides it so that it reads 0.01.
TEST(FirstTimeInitialisation, ThreePointsAndMarkerOnesStyleAsDefaults)
{
    Chart chart;
    RecordingSink sink;
    chart.setPropertySink(&sink);
    ASSERT_TRUE(chart.InitProperties().ok());
    EXPECT_EQ(points(chart), 3);
    EXPECT_EQ(defaults(chart), (Defaults{255, 0, 3}));
    EXPECT_EQ(pointSize(chart, 1), 0.0f) << "marker 1 is not collapsed";
    EXPECT_EQ(sink.count("DefPointFillColor") + sink.count("DefPointFillStyle") +
                  sink.count("DefPointShape"),
              0);
}

TEST(ReadSettings, EmptyStoreGivesTheDefaultsAndHidesPointOne)
{
    Chart chart;
    MemoryPropertyStore store;
    ASSERT_TRUE(chart.ReadProperties(store).ok());
    EXPECT_EQ(points(chart), 3);
    EXPECT_EQ(defaults(chart), (Defaults{255, 0, 3}));
    EXPECT_EQ(pointSize(chart, 1), 0.01f);
    EXPECT_TRUE(store.entries().empty()) << "reading writes nothing";
}

TEST(ReadSettings, KeysMatchWithoutRegardToCase)
{
    Chart chart;
    // Each key differs in case from the written names, and the extra _ExtentX entry is passed over
    // without an error.
    MemoryPropertyStore store({{"points", std::int16_t{7}},
                               {"defpointfillcolor", std::int32_t{0x00FF00}},
                               {"DEFPOINTFILLSTYLE", std::int32_t{6}},
                               {"defPointShape", std::int32_t{1}},
                               {"_ExtentX", std::int32_t{1000}}});
    ASSERT_TRUE(chart.ReadProperties(store).ok());
    EXPECT_EQ(points(chart), 7);
    EXPECT_EQ(defaults(chart), (Defaults{0x00FF00, 6, 1}));
}

TEST(ReadSettings, ACountBelowTwoLeavesTheCreatedStateButReadsTheRest)
{
    Chart chart;
    // A count of 1 leaves the created state: count 0 and marker 1 collapsed at -10 with no width.
    // The shape default 4 is still read.
    MemoryPropertyStore store({{"Points", std::int16_t{1}}, {"DefPointShape", std::int32_t{4}}});
    ASSERT_TRUE(chart.ReadProperties(store).ok());
    EXPECT_EQ(points(chart), 0);
    EXPECT_EQ(defaults(chart), (Defaults{255, 0, 4}));
    EXPECT_EQ(marker(chart, 1).width, 0.0f) << "marker 1 is still collapsed";
    EXPECT_EQ(marker(chart, 1).left, -10.0f);
}

// A stored Points value, the error the read must report, and the count it must leave.
struct Stored {
    const char* name;
    PropertyValue points;
    Error error;
    std::int16_t count;  // the point count afterwards
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Stored& c, std::ostream* os)
{
    *os << c.name;
}

class StoredCount : public testing::TestWithParam<Stored> {};

// DefPointShape 5 comes after the count. On a failed count the defaults stay 0, not even the
// fallback 255, so the read stopped right there.
TEST_P(StoredCount, IsConvertedWhateverItsType)
{
    Chart chart;
    MemoryPropertyStore store({{"Points", GetParam().points}, {"DefPointShape", std::int32_t{5}}});
    EXPECT_EQ(chart.ReadProperties(store).error(), GetParam().error);
    EXPECT_EQ(points(chart), GetParam().count);
    if (GetParam().error != Error::None) {
        EXPECT_EQ(defaults(chart), (Defaults{0, 0, 0})) << "a failure ends the reading";
    }
}

// Text is trimmed, a double rounds half to even (4.5 to 4) and a float to nearest (5.6 to 6). True
// converts to -1 and so leaves no points, and empty gives 0 without an error. Values from 32768
// up, non-numeric text and NaN fail.
INSTANTIATE_TEST_SUITE_P(
    Types, StoredCount,
    testing::Values(Stored{"int32", std::int32_t{6}, Error::None, 6},
                    Stored{"text", std::string(" 5 "), Error::None, 5},
                    Stored{"double_half_to_even", 4.5, Error::None, 4},
                    Stored{"float_rounds", 5.6f, Error::None, 6},
                    Stored{"bool_true_is_minus_1", true, Error::None, 0},
                    Stored{"empty", std::monostate{}, Error::None, 0},
                    Stored{"text_not_a_number", std::string("seven"), Error::TypeMismatch, 0},
                    Stored{"too_large", std::int32_t{40000}, Error::Overflow, 0},
                    Stored{"unsigned", std::uint32_t{9}, Error::None, 9},
                    Stored{"unsigned_too_large", std::uint32_t{32768}, Error::Overflow, 0},
                    Stored{"unsigned_above_int32", std::uint32_t{0x80000002u}, Error::Overflow, 0},
                    Stored{"nan", std::nan(""), Error::Overflow, 0}),
    [](const testing::TestParamInfo<Stored>& info) { return std::string(info.param.name); });

// A stored integer of any type is checked against the setting's range before it is narrowed.
TEST(ReadSettings, DefaultsOutsideThe32BitRangeFailTheRead)
{
    // Each value must fit the signed 32-bit range before it is narrowed. 0x7FFFFFFF is kept and
    // 0x80000000 and above fail, while -1 and -5 keep their sign. The double 4294967295.0 fails
    // like its unsigned counterpart.
    const struct {
        PropertyValue shape;
        Error error;
        std::int32_t read;
    } cases[] = {
        {std::uint32_t{0x7FFFFFFFu}, Error::None, 0x7FFFFFFF},
        {std::uint32_t{0x80000000u}, Error::Overflow, 0},
        {std::uint32_t{0xFFFFFFFFu}, Error::Overflow, 0},
        {std::int32_t{-1}, Error::None, -1},
        {std::int16_t{-5}, Error::None, -5},
        {4294967295.0, Error::Overflow, 0},
    };
    for (const auto& c : cases) {
        Chart chart;
        MemoryPropertyStore store({{"DefPointShape", c.shape}});
        EXPECT_EQ(chart.ReadProperties(store).error(), c.error);
        EXPECT_EQ(defaults(chart).shape, c.read);
        // Points is absent, so it takes the fallback 3 before the shape is read, and the shape
        // failure does not undo it.
        EXPECT_EQ(points(chart), 3) << "the count was read before";
    }
}

TEST(ReadSettings, AFailureKeepsTheStepsAlreadyDone)
{
    Chart chart;
    // The mismatch on the fill style comes third. Count 4 and colour 7 stay, the shape is never
    // read and stays 0, and the later step that hides point 1 does not run.
    MemoryPropertyStore store({{"Points", std::int16_t{4}},
                               {"DefPointFillColor", std::int32_t{7}},
                               {"DefPointFillStyle", std::string("solid")},
                               {"DefPointShape", std::int32_t{1}}});
    EXPECT_EQ(chart.ReadProperties(store).error(), Error::TypeMismatch);
    EXPECT_EQ(points(chart), 4);
    EXPECT_EQ(defaults(chart), (Defaults{7, 0, 0}));
    EXPECT_EQ(pointSize(chart, 1), 0.0f) << "point 1 is not hidden: that step never ran";
}

// Fails every read and write with OutOfMemory, so the tests can check that this error is passed
// straight back.
struct FailingStore final : PropertyStore {
    Outcome read(std::string_view, const PropertyValue&, PropertyValue&) override
    {
        return Error::OutOfMemory;
    }
    Outcome write(std::string_view, const PropertyValue&) override { return Error::OutOfMemory; }
};

TEST(Settings, AStoreFailureReachesTheHost)
{
    Chart chart;
    FailingStore store;
    EXPECT_EQ(chart.ReadProperties(store).error(), Error::OutOfMemory);
    EXPECT_EQ(chart.WriteProperties(store).error(), Error::OutOfMemory);
    // The failed read set nothing, so the count is still the created 0.
    EXPECT_EQ(points(chart), 0);
}

TEST(WriteSettings, ExactlyFourTypedEntriesInOrder)
{
    Chart chart({3000, 3000});
    ASSERT_TRUE(chart.InitProperties().ok());
    ASSERT_TRUE(chart.put_Points(5).ok());
    ASSERT_TRUE(chart.put_DefPointShape(1).ok());
    ASSERT_TRUE(chart.SetPointValue(2, 30).ok());
    ASSERT_TRUE(chart.put_PointSize(3, 2).ok());
    ASSERT_TRUE(chart.put_LineColor(1, 0xFF).ok());

    MemoryPropertyStore store;
    ASSERT_TRUE(chart.WriteProperties(store).ok());
    // Points is a 16-bit value and the defaults are 32-bit, in this order. The value, size and
    // line colour set above are not saved.
    const std::vector<MemoryPropertyStore::Entry> expected = {
        {"Points", std::int16_t{5}},
        {"DefPointFillColor", std::int32_t{255}},
        {"DefPointFillStyle", std::int32_t{0}},
        {"DefPointShape", std::int32_t{1}},
    };
    EXPECT_EQ(store.entries(), expected);
}

TEST(WriteSettings, RoundTripGivesCountAndDefaultsAndNothingElse)
{
    Chart source({3000, 3000});
    ASSERT_TRUE(source.InitProperties().ok());
    ASSERT_TRUE(source.put_Points(6).ok());
    ASSERT_TRUE(source.put_DefPointFillColor(0x80000018).ok());
    ASSERT_TRUE(source.put_DefPointFillStyle(-2).ok());
    ASSERT_TRUE(source.put_PointSize(2, 3).ok());
    MemoryPropertyStore store;
    ASSERT_TRUE(source.WriteProperties(store).ok());

    Chart copy({3000, 3000});
    ASSERT_TRUE(copy.ReadProperties(store).ok());
    EXPECT_EQ(points(copy), 6);
    // 0x80000018 and -2 come back unchanged. Point 2's size 3 is not carried, so the copy reads
    // size 0 and the untouched value 50.
    EXPECT_EQ(defaults(copy), (Defaults{0x80000018, -2, 3}));
    EXPECT_EQ(pointSize(copy, 2), 0.0f);
    EXPECT_EQ(pointValue(copy, 2), 50.0f);
}

TEST(WriteSettings, ANeverSetCountWritesZeroWhichReadsAsNoPoints)
{
    Chart source;
    MemoryPropertyStore store;
    ASSERT_TRUE(source.WriteProperties(store).ok());
    ASSERT_EQ(store.entries().size(), 4u);
    // A chart never given a count writes Points as 0, and reading 0, which is below two, leaves
    // the copy's count at 0.
    EXPECT_EQ(store.entries()[0].second, PropertyValue(std::int16_t{0}));

    Chart copy;
    ASSERT_TRUE(copy.ReadProperties(store).ok());
    EXPECT_EQ(points(copy), 0);
}

}  // namespace
}  // namespace kurvex::test
