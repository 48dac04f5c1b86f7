#pragma once
// How a calculated result is written: to the significant figures of the least precise datum
// it was worked from, as mark schemes ask, or to a fixed number of decimal places.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

struct ResultRounding {
    enum class Rule { LeastPreciseDatum, FixedDecimals };
    Rule rule = Rule::LeastPreciseDatum;
    int decimals = 0;  // places, 0 to kMaxResultDecimals; used by FixedDecimals only

    // The same rule; decimals count only where the rule uses them.
    bool operator==(const ResultRounding& other) const
    {
        return rule == other.rule &&
               (rule == Rule::LeastPreciseDatum || decimals == other.decimals);
    }
};

inline constexpr int kMaxResultDecimals = 9;

// value written by the rule. data are the numbers the result was worked from, as they were
// written ("25.0", "0,100"); a text that is not one number is passed over. Least precise
// datum: formatSignificant to the fewest significant figures among them, or the default
// double text when none is a number. Fixed decimals: rounded half up on the decimal form
// (2.675 to 2 places is 2.68), trailing zeros kept.
// The fewest significant figures among data (as writeResult counts them); nothing when none
// of them is a number.
std::optional<int> leastPreciseFigures(const std::vector<std::string_view>& data,
                                       char decimalSeparator);

std::string writeResult(double value, const ResultRounding& rounding,
                        const std::vector<std::string_view>& data, char decimalSeparator);

}  // namespace titrava
