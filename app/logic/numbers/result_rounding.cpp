#include <logic/numbers/numbers.h>
#include <logic/numbers/result_rounding.h>
#include <logic/numbers/significant_figures.h>

#include <algorithm>
#include <optional>

namespace titrava {

std::optional<int> leastPreciseFigures(const std::vector<std::string_view>& data,
                                       char decimalSeparator)
{
    std::optional<int> fewest;
    for (const auto text : data)
        if (const auto figures = significantFiguresOf(text, decimalSeparator))
            fewest = std::min(fewest.value_or(*figures), *figures);
    return fewest;
}

std::string writeResult(double value, const ResultRounding& rounding,
                        const std::vector<std::string_view>& data, char decimalSeparator)
{
    if (rounding.rule == ResultRounding::Rule::FixedDecimals) {
        const int places = std::clamp(rounding.decimals, 0, kMaxResultDecimals);
        return formatFixed(roundHalfUp(value, places), places, decimalSeparator);
    }
    const std::optional<int> fewest = leastPreciseFigures(data, decimalSeparator);
    return fewest ? formatSignificant(value, *fewest, decimalSeparator)
                  : formatDouble(value, decimalSeparator);
}

}  // namespace titrava
