#pragma once
// What the data table window hands the charts for one series, beyond the series itself.

#include <logic/classic/plot_series.h>

#include <QString>
#include <cstdint>
#include <vector>

namespace titrava {

constexpr std::uint32_t kSegmentBlue = 0x00FF0000u;
constexpr std::uint32_t kReferenceBlack = 0x00000000u;
constexpr std::int32_t kLineTransparent = 0;
constexpr std::int32_t kLineSolid = 1;

struct ValueWindow {
    float upper = 0.0f;
    float lower = 0.0f;
};

// The series' value window, or, when it has no height, one of its own centred on the
// series' single value: the chart cannot map values into a window without height.
ValueWindow drawableWindow(const PlotSeries& series);

// Segment k (between points k and k + 1) is drawn only when both its points have a value.
std::int32_t segmentStyle(const PlotSeries& series, std::size_t segment);

// The list text as a label shows it, growing point by point: prefix(k) holds the title, the
// Max and Min lines and the lines of points 1 to k.
class ListCaptions {
public:
    explicit ListCaptions(const std::string& listText);
    QString upToPoint(std::size_t k) const;
    QString whole() const { return text_; }

private:
    QString text_;
    std::vector<qsizetype> lineEnds_;  // just past each line's end
};

}  // namespace titrava
