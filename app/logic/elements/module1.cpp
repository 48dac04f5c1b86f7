/*
 * Stores the grid row by row in one flat array, the cell at record * kFields + field, so record 2,
 * field 5 is cell 247.
 */
#include <logic/elements/module1.h>

namespace titrava {

bool CellTable::has(int record, int field) const
{
    return inRange(record, field) && cells_[record * kFields + field].has_value();
}

std::string_view CellTable::text(int record, int field) const
{
    if (!has(record, field))
        return {};
    return *cells_[record * kFields + field];
}

void CellTable::set(int record, int field, std::string text)
{
    if (inRange(record, field))
        cells_[record * kFields + field] = std::move(text);
}

void CellTable::clear()
{
    for (auto& cell : cells_)
        cell.reset();
}

}  // namespace titrava
