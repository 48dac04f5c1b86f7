#include "table_fixture.h"
#include <logic/classic/plot_request.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

TEST(elementOf, SymbolsAndNumbers)
{
    const std::pair<const char*, int> cases[] = {{"Fe", 26},  {"26", 26}, {"1", 1},   {"118", 118},
                                                 {"Og", 118}, {"0", 0},   {"119", 0}, {"fe", 0},
                                                 {"Xx", 0},   {"26a", 0}, {"", 0},    {"-1", 0}};
    for (const auto& [text, n] : cases) {
        const Result<int> element = elementOf(text);
        EXPECT_EQ(element ? *element : 0, n) << '"' << text << '"';
    }
    EXPECT_EQ(elementOf("Xy").failure().message,
              "Xy is no element: give a symbol such as Fe or a number from 1 to 118");
}

TEST(buildElementPlots, SelectsTheElementAndNamesBothSeries)
{
    Module1 m;
    headRecords(m, {kMassHeading, kNameHeading, kSymbolHeading, "Melting point /K", kGroupHeading});
    for (int n = 1; n <= 36; ++n)
        m.ElementTable.set(4, n, n == 26 ? "8" : "1");
    m.ElementTable.set(3, 26, "1811");
    const ElementPlots plots = buildElementPlots(m, 26, 3, '.');
    EXPECT_EQ(m.PeriodCode, 4);
    EXPECT_EQ(m.SelectedGroup, 8);
    EXPECT_EQ(plots.captions.period, "Period 4");
    EXPECT_EQ(plots.captions.group, "Group 8");
    EXPECT_EQ(plots.period.points.front().atomicNumber, 18);
    EXPECT_EQ(plots.period.points[26 - 18].markerSize, 4.0f) << "the element is marked";
    ASSERT_EQ(plots.group.points.size(), 1u);
    EXPECT_EQ(plots.group.points.front().valueText, "1811");
    EXPECT_EQ(plots.group.points.front().markerSize, 4.0f);
}

}  // namespace
}  // namespace titrava
