/*
 * Answers questions about the loaded table through the record numbers findRecords stores in
 * m.Records, so the accessors find a cell through that lookup rather than a fixed position. A
 * record the table lacks gives empty text, or group 0.
 */
#include <logic/elements/element_table.h>

#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <cmath>
#include <limits>

namespace titrava {
namespace {

std::string_view cell(const Module1& m, const std::optional<int>& record, int n)
{
    return record ? m.ElementTable.text(*record, n) : std::string_view();
}

std::optional<int> found(const Module1& m, std::string_view heading)
{
    const Result<int> record = recordOf(m, heading);
    return record ? std::optional<int>(*record) : std::nullopt;
}

}  // namespace

void findRecords(Module1& m)
{
    ElementRecords& r = m.Records;
    r = {};
    r.mass = found(m, kMassHeading);
    r.name = found(m, kNameHeading);
    r.symbol = found(m, kSymbolHeading);
    r.group = found(m, kGroupHeading);
    for (int record = 0; record < m.RecordCount; ++record) {
        // Comparing with an empty optional is false, so when there is no mass or name record every
        // record is listed.
        if (record == r.mass || record == r.name)
            continue;
        r.listed.push_back(record);
        // Symbols and groups are listed but never plotted, even though group cells hold numbers.
        if (record != r.symbol && record != r.group && holdsNumbers(m, record))
            r.plotted.push_back(record);
    }
}

Result<int> recordOf(const Module1& m, std::string_view heading)
{
    // Searching from the last record means a later duplicate heading wins.
    for (int record = m.RecordCount - 1; record >= 0; --record)
        if (m.ElementTable.text(record, 0) == heading)
            return record;
    return fail(
        fillText(translate("ElementTable", "no property has the heading \"%1\""), {heading}));
}

bool holdsNumbers(const Module1& m, int record)
{
    bool anyValue = false;
    // Field 0 is the heading, so only element fields count; the first readable number returns at
    // once, and a record whose values are all empty counts as numbers.
    for (int field = 1; field < CellTable::kFields; ++field) {
        const std::string_view text = m.ElementTable.text(record, field);
        if (readCellNumber(text))
            return true;
        anyValue = anyValue || !text.empty();
    }
    return !anyValue;
}

std::string_view headingOf(const Module1& m, int record)
{
    return m.ElementTable.text(record, 0);
}

std::string_view elementName(const Module1& m, int n)
{
    return cell(m, m.Records.name, n);
}

std::string_view atomicMassText(const Module1& m, int n)
{
    return cell(m, m.Records.mass, n);
}

std::int16_t groupOf(const Module1& m, int n)
{
    const auto value = readCellNumber(cell(m, m.Records.group, n));
    if (!value)
        return 0;
    // nearbyint rounds in the current rounding mode; with the default, 2.6 gives 3.
    const float rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace titrava
