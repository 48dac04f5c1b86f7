#include "decimal_scan.h"
#include <logic/numbers/numbers.h>

#include <cmath>

namespace titrava {

std::optional<float> readCellNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const auto scanned = detail::scanDecimal(text, i, {'.', false});
    if (!scanned.found || scanned.overflow)
        return std::nullopt;
    const auto value = static_cast<float>(scanned.value);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

}  // namespace titrava
