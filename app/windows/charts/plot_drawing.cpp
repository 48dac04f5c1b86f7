#include <windows/charts/plot_drawing.h>

#include <windows/common/text_bridge.h>

#include <cmath>

namespace titrava {

namespace {

constexpr std::size_t kHeadLines = 3;  // title, Max, Min

}  // namespace

ValueWindow drawableWindow(const PlotSeries& series)
{
    if (series.upper != series.lower)
        return {series.upper, series.lower};
    const float value = series.upper;
    const float half = value != 0.0f ? std::fabs(value) * 0.1f : 1.0f;
    return {value + half, value - half};
}

std::int32_t segmentStyle(const PlotSeries& series, std::size_t segment)
{
    const auto& points = series.points;
    if (segment < 1 || segment >= points.size())
        return kLineSolid;
    return points[segment - 1].missing || points[segment].missing ? kLineTransparent : kLineSolid;
}

// A label breaks lines at line feeds; the list ends each line with a carriage return alone.
ListCaptions::ListCaptions(const std::string& listText) : text_(qtText(listText))
{
    for (qsizetype i = 0; i < text_.size(); ++i) {
        if (text_[i] == QLatin1Char('\r')) {
            text_[i] = QLatin1Char('\n');
            lineEnds_.push_back(i + 1);
        }
    }
}

QString ListCaptions::upToPoint(std::size_t k) const
{
    const std::size_t lines = kHeadLines + k;
    if (lines == 0 || lines > lineEnds_.size())
        return text_;
    return text_.left(lineEnds_[lines - 1]);
}

}  // namespace titrava
