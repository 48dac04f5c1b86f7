#pragma once
// The small element table of tests/form3/data.

#include <QString>

namespace titrava::testing {

inline QString fixtureElements()
{
    return QStringLiteral(FORM3_FIXTURES "/elements.dat");
}

}  // namespace titrava::testing
