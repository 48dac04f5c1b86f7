#pragma once
// A result shown whole in a label of fixed width: fewer digits rather than a cut one.

#include <functional>
#include <string>
#include <string_view>

namespace titrava {

// Whether a text fits where it is to be shown.
using FitsPredicate = std::function<bool(std::string_view text)>;

// The text of value followed by unit that `fits` accepts, with as many significant digits
// as can be had: the default text first, then 6 down to 1 digit, each in the default form
// and then in exponent form. When none fits, the shortest of them: the number and its unit
// are never cut, only rounded.
std::string fittingSingleText(float value, std::string_view unit, char decimalSeparator,
                              const FitsPredicate& fits);

// A predicate for a budget of characters (bytes).
FitsPredicate fitsInCharacters(std::size_t budget);

}  // namespace titrava
