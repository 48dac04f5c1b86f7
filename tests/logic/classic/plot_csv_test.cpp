#include <logic/classic/plot_csv.h>
#include <logic/elements/element_table.h>
#include <logic/files/csv.h>

#include "csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

using testing::CsvRows;
using testing::ParseCsv;

constexpr int kProperty = 3;
constexpr int kGroups = 4;

// Period 2 (elements 1 to 11 in plotting order) with one property column and groups.
Module1 periodTwoTable(const std::string& heading, const std::vector<std::string>& values)
{
    Module1 m;
    m.RecordCount = 5;
    m.ElementTable.set(0, 0, "Atomic mass");
    m.ElementTable.set(1, 0, "Name");
    m.ElementTable.set(2, 0, "Symbol");
    m.ElementTable.set(kProperty, 0, heading);
    m.ElementTable.set(kGroups, 0, "Group");
    const int groups[] = {1, 18, 1, 2, 13, 14, 15, 16, 17, 18, 1};
    for (int n = 1; n <= 11; ++n) {
        m.ElementTable.set(1, n, "Element " + std::to_string(n));
        m.ElementTable.set(kGroups, n, std::to_string(groups[n - 1]));
        if (n <= static_cast<int>(values.size()) && !values[n - 1].empty())
            m.ElementTable.set(kProperty, n, values[n - 1]);
    }
    findRecords(m);
    selectElementForPlots(m, 3);
    return m;
}

TEST(csvField, QuotesOnlyWhereNeeded)
{
    const std::pair<std::string, std::string> cases[] = {{"plain", "plain"},
                                                         {"", ""},
                                                         {"a,b", "\"a,b\""},
                                                         {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                         {"two\r\nlines", "\"two\r\nlines\""},
                                                         {" padded", "\" padded\""},
                                                         {"Größe", "Größe"}};
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text;
    EXPECT_EQ(csvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// Text that a spreadsheet would run shows as text; numbers with a sign stay numbers.
TEST(csvField, NeverAFormulaButNumbersStayNumbers)
{
    const std::pair<std::string, std::string> cases[] = {
        {"=SUM(A1:A9)", "\"'=SUM(A1:A9)\""},
        {"+cmd|' /C calc'!A0", "\"'+cmd|' /C calc'!A0\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(1)", "\"'@SUM(1)\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"\t=1", "\"'\t=1\""},
        {"-", "\"'-\""},
        {"-1.5", "-1.5"},
        {"+3", "+3"},
        {"-2.5e-7", "-2.5e-7"},
        {"+.5", "+.5"},
        {"-1,5", "\"-1,5\""},
        {"-1.5e", "\"'-1.5e\""},
        {"a=b", "a=b"}};
    for (const auto& [text, field] : cases)
        EXPECT_EQ(csvField(text), field) << text;
    // Read back as a spreadsheet reads the file: the apostrophe, then the text as it was.
    const CsvRows rows = ParseCsv(csvRow({"=1+1", "-1.5", "@x"}));
    EXPECT_EQ(rows, (CsvRows{{"'=1+1", "-1.5", "'@x"}}));
}

// Every case is read back by a CSV parser: the header, then the point rows in order.
TEST(plotCsv, ReadsBackThroughAParser)
{
    struct Case {
        const char* what;
        std::string heading;
        std::vector<std::string> values;
        std::string name3;  // the selected element's name
        std::vector<std::string> row3;
    };
    const Case cases[] = {
        {"plain number",
         "Melting point /K",
         {"14", "", "453.65"},
         "Lithium",
         {"3", "3", "Li", "Lithium", "453.65", ""}},
        {"missing value",
         "Melting point /K",
         {"14", "", ""},
         "Lithium",
         {"3", "3", "Li", "Lithium", "", ""}},
        {"text after the number",
         "Melting point /K",
         {"", "", "453.7 (est.)"},
         "Lithium",
         {"3", "3", "Li", "Lithium", "453.7", "453.7 (est.)"}},
        {"no number at all",
         "Melting point /K",
         {"", "", "n/a"},
         "Lithium",
         {"3", "3", "Li", "Lithium", "", "n/a"}},
        {"heading with a comma and quotes",
         "Heat, \"latent\" /kJ",
         {"", "", "3"},
         "Lithium",
         {"3", "3", "Li", "Lithium", "3", ""}},
        {"name with non-ASCII letters",
         "Density",
         {"", "", "0.534"},
         "Lítio, ça",
         {"3", "3", "Li", "Lítio, ça", "0.534", ""}},
    };
    for (const auto& c : cases) {
        Module1 m = periodTwoTable(c.heading, c.values);
        m.ElementTable.set(1, 3, c.name3);
        const PlotSeries period = buildPeriodSeries(m, kProperty, m.PeriodCode, 3);
        const auto rows = ParseCsv(plotCsv(m, {{&period, "Periods 1 and 2"}}));
        ASSERT_EQ(rows.size(), 12u) << c.what;
        EXPECT_EQ(rows[0],
                  (std::vector<std::string>{"Point", "Atomic number", "Symbol", "Name",
                                            c.heading + " (Periods 1 and 2)", "Stored text"}))
            << c.what;
        EXPECT_EQ(rows[3], c.row3) << c.what;
        EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "2", "He", "Element 2", "", ""}))
            << c.what;
    }
}

TEST(plotCsv, EveryLineEndsInCrLf)
{
    Module1 m = periodTwoTable("Melting point /K", {"14"});
    const PlotSeries period = buildPeriodSeries(m, kProperty, m.PeriodCode, 3);
    const std::string csv = plotCsv(m, {{&period, "Period 2"}});
    ASSERT_GE(csv.size(), 2u);
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    std::size_t lines = 0;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        if (csv[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(csv[i - 1], '\r') << "line " << lines;
            ++lines;
        }
    }
    EXPECT_EQ(lines, 12u);
}

TEST(plotCsv, TwoSeriesAreMarkedRowByRow)
{
    Module1 m = periodTwoTable("Melting point /K", {"14", "", "453.65"});
    const PlotSeries period = buildPeriodSeries(m, kProperty, m.PeriodCode, 3);
    const PlotSeries group = buildGroupSeries(m, kProperty, m.SelectedGroup, 3);
    const auto rows = ParseCsv(plotCsv(m, {{&period, "Periods 1 and 2"}, {&group, "Group 1"}}));
    ASSERT_EQ(rows.size(), 1 + period.points.size() + group.points.size());
    EXPECT_EQ(rows[0].front(), "Series");
    EXPECT_EQ(rows[0][5], "Melting point /K");
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"Periods 1 and 2", "1", "1", "H", "Element 1", "14", ""}));
    // Group 1 here: hydrogen, lithium, sodium, numbered afresh.
    EXPECT_EQ(rows[12],
              (std::vector<std::string>{"Group 1", "1", "1", "H", "Element 1", "14", ""}));
    EXPECT_EQ(rows[13][2], "3");
    EXPECT_EQ(rows.back()[2], "11");
}

TEST(elementTableCsv, OneRowPerElementOneColumnPerRecord)
{
    Module1 m = periodTwoTable("Heat, \"latent\" /kJ", {"14", "", "n/a"});
    m.ElementTable.set(1, 118, "Oganesson");
    const auto rows = ParseCsv(elementTableCsv(m));
    ASSERT_EQ(rows.size(), 119u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Atomic number", "Atomic mass", "Name", "Symbol",
                                                 "Heat, \"latent\" /kJ", "Group"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "", "Element 3", "", "n/a", "1"}));
    EXPECT_EQ(rows[118], (std::vector<std::string>{"118", "", "Oganesson", "", "", ""}));
}

TEST(readableFileName, WordsWithoutUnits)
{
    struct Case {
        const char *label, *heading, *name;
    };
    const Case cases[] = {{"Period 4", "Melting point /K", "period-4-melting-point"},
                          {"Periods 1 and 2", "Density (g/cm3)", "periods-1-and-2-density"},
                          {"Group 8", "Heat, \"latent\" /kJ", "group-8-heat-latent"},
                          {"", "", "plot"}};
    for (const auto& c : cases)
        EXPECT_EQ(readableFileName(c.label, c.heading), c.name) << c.heading;
}

}  // namespace
}  // namespace titrava
