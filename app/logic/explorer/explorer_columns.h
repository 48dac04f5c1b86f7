#pragma once
// The element explorer's table of all elements by all properties: its columns, the text of each
// cell in the units chosen, the order of the rows sorted by a column, and the table as CSV.

#include <logic/elements/module1.h>
#include <logic/explorer/explorer_colouring.h>
#include <logic/explorer/table_sort.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

struct TableColumn {
    std::string heading;  // the record's heading; empty for the atomic number
    bool numbers = true;  // sorted as numbers, else as texts
    bool operator==(const TableColumn&) const = default;
};

// How cells are written: the units chosen, the element names in the user's language (118, or
// none for the English names of the table), the decimal separator.
struct CellStyle {
    UnitChoice units;
    std::span<const std::string> localNames;
    char decimalSeparator = '.';
};

// The atomic number, the symbol, the name, the atomic mass, then every other record the data
// table lists, in the order of the file.
std::vector<TableColumn> tableColumns(const Module1& m);

// "Atomic number", "Melting point (°C)", "Density (g cm⁻³)", "Category".
std::string columnTitle(const TableColumn& column, UnitChoice units);

// Element n's cell: a number in the unit chosen, a category by its name, empty for no value.
std::string cellText(const Module1& m, const TableColumn& column, int n, const CellStyle& style);

// The rows (atomic numbers) sorted by the column: numbers as numbers, texts as shown without
// regard to case, rows without a value last in both orders.
std::vector<int> sortRows(const Module1& m, const TableColumn& column, std::vector<int> rows,
                          SortOrder order, const CellStyle& style);

// The rows and columns as a spreadsheet reads them: the titles, then one row per element,
// numbers with a decimal point whatever the region.
std::string tableCsv(const Module1& m, std::span<const TableColumn> columns,
                     std::span<const int> rows, const CellStyle& style);

}  // namespace titrava
