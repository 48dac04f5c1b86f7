#pragma once
// A chart's axis: its two ends, its ticks labelled in the user's decimal form, and where a
// value lies along it. Ticks fall on steps of 1, 2 or 5 times a power of ten; on a
// logarithmic axis on 1, 2 and 5 times each decade, or on every decade, or every few, with
// the other whole multiples of a decade as unlabelled minor ticks where there is room. Of
// these the finest whose labels keep clear of one another at the axis' length is taken.

#include <logic/numbers/scale_kind.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// The least and the greatest value an axis must show.
struct ValueSpan {
    double low = 0;
    double high = 0;
};

// The span of the values an axis of that kind can show: the finite ones, on a logarithmic
// axis only the positive ones. NaN marks a missing value. Nothing when none is left.
std::optional<ValueSpan> spanOf(std::span<const double> values, ScaleKind kind);
// Both spans together; either may be nothing.
std::optional<ValueSpan> unite(std::optional<ValueSpan> a, std::optional<ValueSpan> b);

// How long a label is along its axis, in the unit of the axis' length: its width on an x
// axis, its height on a y axis.
using LabelLength = std::function<double(std::string_view label)>;

struct AxisFit {
    ScaleKind kind = ScaleKind::Linear;
    // What the axis must cover. Nothing (an empty chart) gives 0 to 1, or 1 to 10 on a
    // logarithmic axis; a single value gets room on both sides.
    std::optional<ValueSpan> values;
    // The ends are `values` exactly (pH 0 to 14) rather than widened to the next ticks.
    bool fixedEnds = false;
    // Ticks on whole numbers only, as for atomic numbers.
    bool wholeNumbers = false;
    double length = 0;  // of the axis
    LabelLength labelLength;
    double gap = 0;  // the least room between two neighbouring labels
    char decimalSeparator = '.';
};

struct AxisTick {
    double value = 0;
    std::string label;  // empty on a minor tick, which marks a grid line only
};

class AxisScale {
public:
    // 0 to 1 without ticks.
    AxisScale() = default;
    AxisScale(ScaleKind kind, double low, double high, std::vector<AxisTick> ticks);

    ScaleKind kind() const { return kind_; }
    double low() const { return low_; }
    double high() const { return high_; }
    // Rising, from low to high.
    const std::vector<AxisTick>& ticks() const { return ticks_; }

    // 0 at the low end, 1 at the high end, beyond them outside; NaN for a value the axis
    // cannot show (not finite, or not positive on a logarithmic axis).
    double fraction(double value) const;
    double valueAt(double fraction) const;

private:
    ScaleKind kind_ = ScaleKind::Linear;
    double low_ = 0;
    double high_ = 1;
    std::vector<AxisTick> ticks_;
};

AxisScale fitAxis(const AxisFit& fit);

// A value as a chart's readout names it: six significant figures at most, without trailing
// zeros: "1811", "8.72", "0.0125", "1.5 × 10⁻⁷".
std::string readoutText(double value, char decimalSeparator);

}  // namespace titrava
