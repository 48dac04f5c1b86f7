// The element explorer's table of all elements: its columns, cells in the units chosen, sorting
// and CSV.
#include "csv_reader.h"
#include "table_fixture.h"
#include <logic/explorer/explorer_columns.h>

#include <gtest/gtest.h>

namespace titrava {
namespace {

class ExplorerColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        headRecords(m, {kMassHeading, kNameHeading, kSymbolHeading, "Melting point /K",
                        "1st ionisation energy /eV", "Category", kGroupHeading});
        set(1, {"1.008", "Hydrogen", "H", "14.01", "13.598434", "reactive nonmetal", "1"});
        set(2, {"4.0026", "Helium", "He", "", "24.587389", "noble gas", "18"});
        set(26, {"55.845", "Iron", "Fe", "1811", "7.9024681", "transition metal", "8"});
        set(80, {"200.59", "Mercury", "Hg", "234.32", "10.437504", "transition metal", "12"});
        set(9, {"18.998", "Fluorine", "F", "53.48", "17.42282", "halogen", "17"});
        findRecords(m);  // again, now that the records hold their values
    }
    void set(int n, std::initializer_list<const char*> texts)
    {
        int record = 0;
        for (const char* text : texts)
            m.ElementTable.set(record++, n, text);
    }
    TableColumn column(const std::string& heading)
    {
        for (const TableColumn& c : tableColumns(m))
            if (c.heading == heading)
                return c;
        ADD_FAILURE() << "no column " << heading;
        return {};
    }
    Module1 m;
    std::vector<int> rows{1, 2, 9, 26, 80};
};

TEST_F(ExplorerColumns, EveryRecordIsAColumnTitledWithItsUnit)
{
    std::vector<std::string> titles;
    for (const TableColumn& c : tableColumns(m))
        titles.push_back(columnTitle(c, {Unit::Fahrenheit, Unit::KilojoulePerMole}));
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Atomic number", "Symbol", "Name", "Atomic mass (u)",
                                        "Melting point (°F)", "1st ionisation energy (kJ mol⁻¹)",
                                        "Category", "Group"}));
    EXPECT_FALSE(column("Category").numbers);
    EXPECT_TRUE(column("Group").numbers);
}

TEST_F(ExplorerColumns, CellsInTheUnitsChosenAndTheUsersLanguage)
{
    std::vector<std::string> german(118);
    german[25] = "Eisen";
    const CellStyle style{{Unit::Celsius, Unit::ElectronVolt}, german, ','};
    // CRC Handbook: iron melts at 1538 °C, mercury at -38.83 °C.
    EXPECT_EQ(cellText(m, column("Melting point /K"), 26, style), "1538");
    EXPECT_EQ(cellText(m, column("Melting point /K"), 80, style), "-38,83");
    EXPECT_EQ(cellText(m, column("Melting point /K"), 2, style), "");
    EXPECT_EQ(cellText(m, column("Name"), 26, style), "Eisen");
    EXPECT_EQ(cellText(m, column("Category"), 9, style), "Halogen");
    EXPECT_EQ(cellText(m, column(""), 80, style), "80");
}

TEST_F(ExplorerColumns, SortedAsNumbersOrTextsWithMissingValuesLast)
{
    const CellStyle style{{Unit::Fahrenheit, Unit::ElectronVolt}, {}, '.'};
    const TableColumn melting = column("Melting point /K");
    // By value, not by text ("234.32" would come before "53.48"), helium's gap last both ways.
    EXPECT_EQ(sortRows(m, melting, rows, SortOrder::Ascending, style),
              (std::vector<int>{1, 9, 80, 26, 2}));
    EXPECT_EQ(sortRows(m, melting, rows, SortOrder::Descending, style),
              (std::vector<int>{26, 80, 9, 1, 2}));
    EXPECT_EQ(sortRows(m, column(""), {26, 9, 80}, SortOrder::Descending, style),
              (std::vector<int>{80, 26, 9}));
    EXPECT_EQ(sortRows(m, column("Category"), rows, SortOrder::Ascending, style),
              (std::vector<int>{9, 2, 1, 26, 80}));
    EXPECT_EQ(sortRows(m, column("Name"), {80, 26, 2}, SortOrder::Ascending, style),
              (std::vector<int>{2, 26, 80}));
}

TEST_F(ExplorerColumns, CsvOfTheShownRowsAndColumnsWithDecimalPoints)
{
    const CellStyle style{{Unit::Celsius, Unit::ElectronVolt}, {}, ','};
    const std::vector<TableColumn> columns = {column("Name"), column("Melting point /K")};
    const testing::CsvRows table =
        testing::ParseCsv(tableCsv(m, columns, std::vector<int>{80, 2}, style));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Name", "Melting point (°C)"}));
    EXPECT_EQ(table[1], (std::vector<std::string>{"Mercury", "-38.83"}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"Helium", ""}));
}

}  // namespace
}  // namespace titrava
