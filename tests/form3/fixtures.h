#pragma once
// The small element table of tests/form3/data, and the texts the data table window's list
// labels show until the first Plot!.

#include <QString>

namespace titrava::testing {

inline QString fixtureElements()
{
    return QStringLiteral(FORM3_FIXTURES "/elements.dat");
}

const QString kFreewareNotice =
    QStringLiteral("Titrava is freeware: copy it and use it freely in schools and colleges.");
const QString kInstructions = QStringLiteral(
    "Pick a property from the drop-down list above and press Plot! to see it across the "
    "element's period and down its group.\n\n"
    "Some element data are still missing. If you have missing or better data, please send "
    "them to us so that every user of Titrava gains from them.");

}  // namespace titrava::testing
