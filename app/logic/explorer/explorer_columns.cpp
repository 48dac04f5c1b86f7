#include <logic/explorer/explorer_columns.h>

#include <logic/elements/element_category.h>
#include <logic/elements/element_table.h>
#include <logic/elements/property_units.h>
#include <logic/elements/record_headings.h>
#include <logic/files/csv.h>
#include <logic/text/translate.h>

namespace titrava {
namespace {

std::string_view storedText(const Module1& m, const TableColumn& column, int n)
{
    const Result<int> record = recordOf(m, column.heading);
    return record ? m.ElementTable.text(*record, n) : std::string_view();
}

}  // namespace

std::vector<TableColumn> tableColumns(const Module1& m)
{
    std::vector<TableColumn> columns{{"", true}};
    if (m.Records.symbol)
        columns.push_back({std::string(kSymbolHeading), false});
    if (m.Records.name)
        columns.push_back({std::string(kNameHeading), false});
    if (m.Records.mass)
        columns.push_back({std::string(kMassHeading), true});
    for (int record : m.Records.listed) {
        const std::string_view heading = headingOf(m, record);
        if (heading != kSymbolHeading)
            columns.push_back({std::string(heading), holdsNumbers(m, record)});
    }
    return columns;
}

std::string columnTitle(const TableColumn& column, UnitChoice units)
{
    if (column.heading.empty())
        return translate("ExplorerTable", "Atomic number");
    const std::string name = shownName(column.heading);
    const std::string unit = shownUnit(column.heading, unitFor(column.heading, units));
    if (unit.empty())
        return name;
    return fillText(translate("ExplorerTable", "%1 (%2)", "a property and its unit"), {name, unit});
}

std::string cellText(const Module1& m, const TableColumn& column, int n, const CellStyle& style)
{
    if (column.heading.empty())
        return std::to_string(n);
    if (column.heading == kNameHeading && static_cast<int>(style.localNames.size()) >= n)
        return style.localNames[n - 1];
    const std::string_view stored = storedText(m, column, n);
    if (column.heading == kCategoryHeading)
        return stored.empty() ? std::string() : categoryName(categoryOf(stored));
    if (!column.numbers)
        return std::string(stored);
    return convertedText(stored, column.heading, unitFor(column.heading, style.units),
                         style.decimalSeparator);
}

std::vector<int> sortRows(const Module1& m, const TableColumn& column, std::vector<int> rows,
                          SortOrder order, const CellStyle& style)
{
    if (column.numbers) {
        // Every unit offered rises with the stored value, so the stored values give the order.
        std::vector<std::optional<double>> values;
        for (int n = 1; n <= kElementCount; ++n)
            values.push_back(column.heading.empty() ? std::optional<double>(n)
                                                    : propertyValue(storedText(m, column, n)));
        return sortRowsByNumber(std::move(rows), values, order);
    }
    std::vector<std::string> texts;
    for (int n = 1; n <= kElementCount; ++n)
        texts.push_back(cellText(m, column, n, style));
    return sortRowsByText(std::move(rows), texts, order);
}

std::string tableCsv(const Module1& m, std::span<const TableColumn> columns,
                     std::span<const int> rows, const CellStyle& style)
{
    CellStyle plain = style;
    plain.decimalSeparator = '.';
    std::vector<std::string> fields;
    for (const TableColumn& column : columns)
        fields.push_back(columnTitle(column, style.units));
    std::string csv = csvRow(fields);
    for (int n : rows) {
        fields.clear();
        for (const TableColumn& column : columns)
            fields.push_back(cellText(m, column, n, plain));
        csv += csvRow(fields);
    }
    return csv;
}

}  // namespace titrava
