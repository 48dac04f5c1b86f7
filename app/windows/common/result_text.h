#pragma once
// A calculator's result written whole into its label of fixed width.

#include <QString>
#include <string_view>

class QLabel;

namespace titrava {

// The text of value and unit with as many digits as the label shows in its own font;
// never a cut one.
QString fittingResultText(const QLabel& label, float value, std::string_view unit,
                          char decimalSeparator);

}  // namespace titrava
