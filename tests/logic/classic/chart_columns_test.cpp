#include <logic/classic/chart_columns.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace titrava {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double step(const SeriesColumns& c)
{
    return (c.right - c.left) / static_cast<double>(c.columns() - 1);
}

double columnX(const SeriesColumns& c, std::size_t column)
{
    return c.left + static_cast<double>(column) * step(c);
}

// The column the sample stands on; fails the test when it stands on none.
std::size_t columnOfSample(const SeriesColumns& c, std::ptrdiff_t sample)
{
    for (std::size_t i = 0; i < c.columns(); ++i)
        if (c.sample[i] == sample)
            return i;
    ADD_FAILURE() << "sample " << sample << " stands on no column";
    return 0;
}

// Each present sample on a column of its own value, within half a column of where it lies.
void expectSamplesPlaced(const SeriesColumns& c, const std::vector<SeriesSample>& samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::isnan(samples[i].y))
            continue;
        const std::size_t column = columnOfSample(c, static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(c.y[column], samples[i].y) << i;
        EXPECT_LE(std::fabs(columnX(c, column) - samples[i].x), step(c) / 2 + 1e-12) << i;
    }
}

TEST(ChartColumns, EvenlySpacedSamplesGetAColumnEach)
{
    const std::vector<SeriesSample> samples{
        {0, 0.1}, {0.25, 0.9}, {0.5, 0.4}, {0.75, 0.6}, {1, 0.2}};
    // 100 px between samples: one column of room for an 8 px margin at either end.
    const SeriesColumns c = layOutColumns(samples, true, 400, 8);
    ASSERT_EQ(c.columns(), 7u);
    EXPECT_DOUBLE_EQ(c.left, -0.25);
    EXPECT_DOUBLE_EQ(c.right, 1.25);
    expectSamplesPlaced(c, samples);
    EXPECT_TRUE(std::isnan(c.y.front()));
    EXPECT_TRUE(std::isnan(c.y.back()));
    EXPECT_EQ(c.joined, (std::vector<bool>{false, true, true, true, true, false}));
}

// The alkali metals on an axis from 0 to 90: 2 apart at the least, so a column for every
// second atomic number, the lines between members running straight through the columns.
TEST(ChartColumns, SamplesOnMultiplesOfASpacingGetExactColumns)
{
    std::vector<SeriesSample> samples;
    const int numbers[] = {3, 11, 19, 37, 55, 87};
    const double values[] = {453.65, 370.95, 336.7, 312.45, 301.7, 300};
    for (int i = 0; i < 6; ++i)
        samples.push_back({numbers[i] / 90.0, values[i] / 500.0});
    const SeriesColumns c = layOutColumns(samples, true, 900, 6);
    const std::size_t pad = 1;  // 20 px a column
    ASSERT_EQ(c.columns(), 43u + 2 * pad);
    EXPECT_NEAR(step(c), 2 / 90.0, 1e-12);
    expectSamplesPlaced(c, samples);
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const std::size_t a = columnOfSample(c, static_cast<std::ptrdiff_t>(i));
        const std::size_t b = columnOfSample(c, static_cast<std::ptrdiff_t>(i + 1));
        for (std::size_t k = a + 1; k < b; ++k) {
            EXPECT_EQ(c.sample[k], -1);
            const double t = (columnX(c, k) - samples[i].x) / (samples[i + 1].x - samples[i].x);
            EXPECT_NEAR(c.y[k], samples[i].y + t * (samples[i + 1].y - samples[i].y), 1e-12);
            EXPECT_TRUE(c.joined[k - 1] && c.joined[k]);
        }
    }
}

TEST(ChartColumns, AMissingValueLeavesAGapNeverAZero)
{
    const std::vector<SeriesSample> samples{{0.0, 0.5}, {0.2, 0.6},  {0.4, kNaN},
                                            {0.6, 0.7}, {0.8, kNaN}, {1.0, 0.3}};
    for (const bool lines : {true, false}) {
        const SeriesColumns c = layOutColumns(samples, lines, 500, 0);
        ASSERT_EQ(c.columns(), 6u);
        expectSamplesPlaced(c, samples);
        for (std::size_t i : {2u, 4u}) {
            EXPECT_TRUE(std::isnan(c.y[i])) << i;
            EXPECT_EQ(c.sample[i], -1);
        }
        // Only 0.0 to 0.2 has both ends; 0.6 stands alone, a dot without a line.
        const std::vector<bool> joined{lines, false, false, false, false};
        EXPECT_EQ(c.joined, joined) << lines;
    }
}

TEST(ChartColumns, IrregularSamplesStandOnAFineGrid)
{
    const std::vector<SeriesSample> samples{{0.987, 0.1}, {0.0, 0.2},     {0.1234, 0.3},
                                            {0.5, kNaN},  {0.50001, 0.9}, {0.61803, 0.4}};
    const SeriesColumns c = layOutColumns(samples, false, 800, 5);
    EXPECT_GE(c.columns(), kFineColumns);
    EXPECT_LE(c.columns(), kMostColumns);
    expectSamplesPlaced(c, samples);
    EXPECT_TRUE(std::none_of(c.joined.begin(), c.joined.end(), [](bool j) { return j; }));
    const auto shown =
        std::count_if(c.y.begin(), c.y.end(), [](double y) { return !std::isnan(y); });
    EXPECT_EQ(shown, 5);
    // The margin: 5 px of columns before the first sample and after the last.
    EXPECT_GE((0.0 - c.left) * 800, 5 - 1e-9);
    EXPECT_GE((c.right - 0.987) * 800, 5 - 1e-9);
}

TEST(ChartColumns, ManySamplesAreThinnedToTheFineGrid)
{
    std::vector<SeriesSample> samples;
    for (int i = 0; i <= 100000; ++i)
        samples.push_back({i / 100000.0, 0.5 + 0.4 * std::sin(i / 5000.0)});
    const SeriesColumns c = layOutColumns(samples, true, 1000, 8);
    EXPECT_LE(c.columns(), kFineColumns + 2 * 40);
    // Every column between the ends lies on the curve.
    for (std::size_t k = 0; k < c.columns(); ++k) {
        const double x = columnX(c, k);
        if (x < 0 || x > 1)
            continue;
        ASSERT_FALSE(std::isnan(c.y[k])) << k;
        EXPECT_NEAR(c.y[k], 0.5 + 0.4 * std::sin(x * 20), 1e-6) << k;
    }
}

TEST(ChartColumns, OneSampleStandsBetweenTwoEmptyColumns)
{
    const std::vector<SeriesSample> one{{0.3, 0.5}};
    const SeriesColumns c = layOutColumns(one, true, 600, 6);
    ASSERT_EQ(c.columns(), 3u);
    EXPECT_EQ(c.sample, (std::vector<std::ptrdiff_t>{-1, 0, -1}));
    EXPECT_NEAR((0.3 - c.left) * 600, 6, 1e-9);
    EXPECT_EQ(c.joined, (std::vector<bool>{false, false}));

    // The same place twice: one column, the later sample's.
    const std::vector<SeriesSample> twice{{0.3, 0.5}, {0.3, 0.7}};
    const SeriesColumns d = layOutColumns(twice, true, 600, 6);
    ASSERT_EQ(d.columns(), 3u);
    EXPECT_EQ(d.sample[1], 1);
    EXPECT_EQ(d.y[1], 0.7);
}

TEST(ChartColumns, NothingWithinTheAxisGivesNoColumns)
{
    const std::vector<SeriesSample> none;
    const std::vector<SeriesSample> outside{{-0.5, 0.5}, {1.5, 0.5}, {kNaN, 0.2}};
    EXPECT_EQ(layOutColumns(none, true, 400, 5).columns(), 0u);
    EXPECT_EQ(layOutColumns(outside, false, 400, 5).columns(), 0u);
}

// A line running beyond an end of the axis is cut there; samples beyond it are not drawn.
TEST(ChartColumns, LinesAreCutAtTheAxisEnds)
{
    const std::vector<SeriesSample> samples{{1.5, 0.0}, {0.5, 0.5}, {-0.5, 1.0}};
    const SeriesColumns c = layOutColumns(samples, true, 400, 0);
    ASSERT_EQ(c.columns(), 3u);
    EXPECT_DOUBLE_EQ(c.left, 0);
    EXPECT_DOUBLE_EQ(c.right, 1);
    EXPECT_EQ(c.sample, (std::vector<std::ptrdiff_t>{-1, 1, -1}));
    EXPECT_EQ(c.y, (std::vector<double>{0.75, 0.5, 0.25}));
    EXPECT_EQ(c.joined, (std::vector<bool>{true, true}));
}

TEST(ChartColumns, FarValuesAreHeldWhereSinglePrecisionKeepsThem)
{
    const std::vector<SeriesSample> samples{{0, 1e12}, {1, -1e12}};
    const SeriesColumns c = layOutColumns(samples, true, 400, 0);
    EXPECT_EQ(c.y, (std::vector<double>{1 + kFarthestY, -kFarthestY}));
}

}  // namespace
}  // namespace titrava
