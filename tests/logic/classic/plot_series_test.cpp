#include "table_fixture.h"
#include <logic/classic/plot_series.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

constexpr int kDensity = 2;
constexpr int kGroups = 3;

// Records: 0 atomic mass, 1 names, 2 density, 3 (the last) group numbers.
Module1 periodThreeTable()
{
    Module1 m;
    headRecords(m, {kMassHeading, kNameHeading, "Density (g/cm3)", kGroupHeading});
    const char* names[] = {"Neon",       "Sodium", "Magnesium", "Aluminium", "Silicon",
                           "Phosphorus", "Sulfur", "Chlorine",  "Argon",     "Potassium"};
    const char* density[] = {"0.9",  "0.97", "1.74", "2.7", "2.33",
                             "1.82", "2.07", "",     "n/a", "0.86"};
    for (int i = 0; i < 10; ++i) {
        m.ElementTable.set(1, 10 + i, names[i]);
        if (*density[i])
            m.ElementTable.set(kDensity, 10 + i, density[i]);
    }
    const int groups[] = {1, 18, 1, 2, 13, 14, 15, 16, 17, 18, 1, 2, 13, 14, 15, 16, 17, 18, 1, 2};
    for (int n = 1; n <= 20; ++n)
        m.ElementTable.set(kGroups, n, std::to_string(groups[n - 1]));
    return m;
}

TEST(classifyPeriod, Boundaries)
{
    const std::pair<int, int> cases[] = {{1, 1},  {2, 1},  {3, 2},  {10, 2},  {11, 3},
                                         {18, 3}, {19, 4}, {36, 4}, {37, 5},  {54, 5},
                                         {55, 6}, {86, 6}, {87, 7}, {109, 7}, {0, 7}};
    for (const auto& [n, code] : cases)
        EXPECT_EQ(classifyPeriod(n), code) << n;
}

TEST(PeriodSeries, RangeOfEveryCode)
{
    struct Case {
        int element, first, last;
    };
    const Case cases[] = {{1, 1, 11},   {10, 1, 11},  {12, 10, 19},  {19, 18, 37},
                          {37, 36, 55}, {55, 54, 87}, {87, 86, 118}, {118, 86, 118}};
    for (const auto& c : cases) {
        Module1 m;
        selectElementForPlots(m, c.element);
        const auto s = buildPeriodSeries(m, 0, m.PeriodCode, c.element);
        ASSERT_EQ(static_cast<int>(s.points.size()), c.last - c.first + 1) << c.element;
        EXPECT_EQ(s.points.front().atomicNumber, c.first) << c.element;
        EXPECT_EQ(s.points.back().atomicNumber, c.last) << c.element;
        EXPECT_EQ(s.points.back().number, c.last - c.first + 1) << c.element;
    }
}

TEST(PeriodSeries, OnlyTheSelectedElementHasTheLargeMarker)
{
    Module1 m = periodThreeTable();
    selectElementForPlots(m, 12);
    const auto s = buildPeriodSeries(m, kDensity, m.PeriodCode, 12);
    ASSERT_EQ(s.points.size(), 10u);
    for (const auto& p : s.points)
        EXPECT_EQ(p.markerSize, p.number == 3 ? 4.0f : 2.0f) << "point " << p.number;

    selectElementForPlots(m, 118);  // the last of period 7, which runs on to it from radon
    for (const auto& p : buildPeriodSeries(m, kDensity, m.PeriodCode, 118).points)
        EXPECT_EQ(p.markerSize, p.atomicNumber == 118 ? 4.0f : 2.0f) << "point " << p.number;
}

TEST(PeriodSeries, ListTextAndValueWindowWithMissingValues)
{
    Module1 m = periodThreeTable();
    selectElementForPlots(m, 12);
    const auto s = buildPeriodSeries(m, kDensity, m.PeriodCode, 12);
    EXPECT_EQ(s.heading, "Density (g/cm3)");
    EXPECT_EQ(s.listText,
              "Periodic data for Density (g/cm3)\rMax: 2.7\rMin: 0.86\r(1) Neon:0.9\r"
              "(2) Sodium:0.97\r(3) Magnesium:1.74\r(4) Aluminium:2.7\r(5) Silicon:2.33\r"
              "(6) Phosphorus:1.82\r(7) Sulfur:2.07\r(8) Chlorine:\r(9) Argon:n/a\r"
              "(10) Potassium:0.86\r");
    EXPECT_TRUE(s.points[7].missing);
    EXPECT_TRUE(s.points[8].missing);
    EXPECT_EQ(s.points[8].valueText, "n/a");
    EXPECT_FALSE(s.points[9].missing);
    EXPECT_FLOAT_EQ(s.upper, 2.7f + 0.184f);
    EXPECT_FLOAT_EQ(s.lower, 0.86f - 0.184f);
}

TEST(PeriodSeries, DecimalSeparatorOfMaxAndMin)
{
    Module1 m = periodThreeTable();
    selectElementForPlots(m, 12);
    const auto list = buildPeriodSeries(m, kDensity, m.PeriodCode, 12, ',').listText;
    EXPECT_NE(list.find("\rMax: 2,7\rMin: 0,86\r"), std::string::npos) << list;
    EXPECT_NE(list.find("(1) Neon:0,9\r"), std::string::npos)
        << "the stored values in the region's form too, never mixed with the point";
}

// A table whose elements 1..values.size() form group 5 with the given property cells.
PlotSeries groupSeriesOf(const std::vector<const char*>& values)
{
    Module1 m;
    headRecords(m, {kMassHeading, kNameHeading, "Density", kGroupHeading});
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        m.ElementTable.set(kGroups, n, "5");
        if (*values[i])
            m.ElementTable.set(kDensity, n, values[i]);
    }
    selectElementForPlots(m, 1);
    return buildGroupSeries(m, kDensity, m.SelectedGroup, 1);
}

TEST(Series, MaxAndMinOverPresentValues)
{
    struct Case {
        const char* what;
        std::vector<const char*> values;
        float max, min, upper, lower;
    };
    const Case cases[] = {
        {"all negative", {"-1", "-5", "-3"}, -1, -5, -0.6f, -5.4f},
        {"missing values take no part", {"", "7", "x", "2", "-"}, 7, 2, 7.5f, 1.5f},
        {"nothing present", {"", "n/a", ""}, 0, 0, 0, 0},
        {"all zero", {"0", "0"}, 0, 0, 0, 0},
        {"one value", {"5"}, 5, 5, 5, 5},
        {"mixed signs", {"-10", "10"}, 10, -10, 12, -12},
    };
    for (const auto& c : cases) {
        const auto s = groupSeriesOf(c.values);
        ASSERT_EQ(s.points.size(), c.values.size()) << c.what;
        EXPECT_FLOAT_EQ(s.max, c.max) << c.what;
        EXPECT_FLOAT_EQ(s.min, c.min) << c.what;
        EXPECT_FLOAT_EQ(s.upper, c.upper) << c.what;
        EXPECT_FLOAT_EQ(s.lower, c.lower) << c.what;
    }
}

TEST(GroupSeries, MembersInAscendingOrderNumberedByPosition)
{
    Module1 m = periodThreeTable();
    const auto captions = selectElementForPlots(m, 11);
    EXPECT_EQ(captions.group, "Group 1");
    const auto s = buildGroupSeries(m, kDensity, m.SelectedGroup, 11);
    std::vector<int> members;
    for (const auto& p : s.points)
        members.push_back(p.atomicNumber);
    EXPECT_EQ(members, (std::vector<int>{1, 3, 11, 19}));
    EXPECT_EQ(s.points[2].markerSize, 4.0f);
    EXPECT_EQ(s.listText.substr(0, s.listText.find('\r')), "Group data for Density (g/cm3)");
    EXPECT_NE(s.listText.find("\r(3) Sodium:0.97\r(4) Potassium:0.86\r"), std::string::npos)
        << s.listText;
    EXPECT_NE(s.listText.find("\r(1) :\r"), std::string::npos)
        << "an element without name or value keeps its line";
}

TEST(GroupSeries, WholeNumbersInOtherSpellingsAreMembers)
{
    Module1 m = periodThreeTable();
    m.ElementTable.set(kGroups, 37, " 1 ");
    m.ElementTable.set(kGroups, 55, "1.0");
    m.ElementTable.set(kGroups, 87, "1a");
    selectElementForPlots(m, 1);
    std::vector<int> members;
    for (const auto& p : buildGroupSeries(m, kDensity, m.SelectedGroup, 1).points)
        members.push_back(p.atomicNumber);
    EXPECT_EQ(members, (std::vector<int>{1, 3, 11, 19, 37, 55, 87}));
}

TEST(GroupSeries, EmptyGroupCellGivesGroupZeroOfAllEmptyCells)
{
    Module1 m = periodThreeTable();
    const auto captions = selectElementForPlots(m, 25);
    EXPECT_EQ(captions.group, "Group 0");
    EXPECT_EQ(captions.period, "Period 4");
    const auto s = buildGroupSeries(m, kDensity, m.SelectedGroup, 25);
    ASSERT_EQ(s.points.size(), 100u) << "fields 21 to 120";
    EXPECT_EQ(s.points.front().atomicNumber, 21);
    EXPECT_EQ(s.points.back().atomicNumber, 120);
    EXPECT_EQ(s.points[4].markerSize, 4.0f);
}

TEST(selectElementForPlots, Captions)
{
    struct Case {
        int element;
        const char* period;
        const char* group;
    };
    const Case cases[] = {{1, "Periods 1 and 2", "Group 1"},
                          {10, "Periods 1 and 2", "Group 18"},
                          {12, "Period 3", "Group 2"},
                          {19, "Period 4", "Group 1"},
                          {87, "Period 7", "Group 0"}};
    for (const auto& c : cases) {
        Module1 m = periodThreeTable();
        const auto captions = selectElementForPlots(m, c.element);
        EXPECT_EQ(captions.period, c.period) << c.element;
        EXPECT_EQ(captions.group, c.group) << c.element;
    }
}

TEST(selectElementForPlots, LaterMassCalculatorClickMovesOnlyTheMarker)
{
    Module1 m = periodThreeTable();
    selectElementForPlots(m, 12);
    // A click in mass calculator mode marks 13 without selecting its period or group.
    auto s = buildPeriodSeries(m, kDensity, m.PeriodCode, 13);
    EXPECT_EQ(m.PeriodCode, 3);
    EXPECT_EQ(s.points[3].markerSize, 4.0f);
    EXPECT_EQ(s.points[2].markerSize, 2.0f);
    EXPECT_EQ(buildGroupSeries(m, kDensity, m.SelectedGroup, 13).points.size(), 3u)
        << "still group 2: 4, 12, 20";

    for (const auto& p : buildPeriodSeries(m, kDensity, m.PeriodCode, 50).points)
        EXPECT_EQ(p.markerSize, 2.0f);
}

// A text that is no whole heading plots the atomic masses, wherever they stand.
TEST(recordToPlot, WholeHeadingLastMatchWinsElseTheMasses)
{
    Module1 m;
    m.ElementTable.set(5, 0, "Beyond");  // not a loaded record
    headRecords(m, {"Name", "Density", "Atomic mass", "Boiling point", "Density"});
    const std::pair<const char*, int> cases[] = {
        {"Density", 4}, {"Boiling point", 3}, {"Boiling", 2}, {"density", 2},
        {"", 2},        {"Name", 0},          {"Beyond", 2}};
    for (const auto& [text, record] : cases)
        EXPECT_EQ(recordToPlot(m, text), record) << text;
}

}  // namespace
}  // namespace titrava
