#include <logic/classic/chart_csv.h>

#include "csv_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace titrava {
namespace {

using testing::CsvRows;
using testing::ParseCsv;

TEST(ChartCsv, OneSeriesWithNamedPoints)
{
    const std::vector<ChartPoint> points{
        {24, 2180, "Chromium"}, {25, 1519, "Manganese"}, {43, std::nullopt, "Technetium, \"Tc\""}};
    const ChartCsvSeries series[] = {{"Period 4", points}};
    const CsvRows rows = ParseCsv(chartCsv(series, "Atomic number", "Melting point / K"));
    const CsvRows expected{{"Point", "Atomic number", "Melting point / K"},
                           {"Chromium", "24", "2180"},
                           {"Manganese", "25", "1519"},
                           {"Technetium, \"Tc\"", "43", ""}};
    EXPECT_EQ(rows, expected);
}

// A computed curve and the readings over it: each row names its series; no point has a
// name, so there is no column for one.
TEST(ChartCsv, SeveralSeriesEachNamed)
{
    const std::vector<ChartPoint> curve{{0, 2.8745, ""}, {12.5, 4.4, ""}};
    const std::vector<ChartPoint> readings{{0.5, 2.9, ""}, {1e-7, 7, ""}};
    const ChartCsvSeries series[] = {{"Computed", curve}, {"Measured", readings}};
    const CsvRows rows = ParseCsv(chartCsv(series, "Volume added / cm³", "pH"));
    const CsvRows expected{{"Series", "Volume added / cm³", "pH"},
                           {"Computed", "0", "2.8745"},
                           {"Computed", "12.5", "4.4"},
                           {"Measured", "0.5", "2.9"},
                           {"Measured", "1E-07", "7"}};
    EXPECT_EQ(rows, expected);
}

TEST(ChartCsv, NoSeriesIsAHeaderAlone)
{
    EXPECT_EQ(chartCsv({}, "x", "y"), "x,y\r\n");
}

}  // namespace
}  // namespace titrava
