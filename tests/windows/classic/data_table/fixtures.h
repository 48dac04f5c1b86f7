#pragma once
// The small element table of tests/windows/classic/data_table/data.

#include <QString>

namespace titrava::testing {

inline QString fixtureElements()
{
    return QStringLiteral(DATA_TABLE_FIXTURES "/elements.dat");
}

// The shipped table with two records added before "Group": "Hardness /Mohs" (n / 4 for element
// n) and "Category" (the words "Metal" and "Nonmetal").
inline QString fixtureWithNewRecords()
{
    return QStringLiteral(DATA_TABLE_FIXTURES "/elements-new-records.dat");
}

}  // namespace titrava::testing
