#pragma once
// Plot!: the chosen property across the element's period, with the period's minimum and
// maximum as reference lines, and down its group, in the order the charts are driven. A chart
// call that fails is passed over, so that the rest of the plot and both lists are still shown.
//
// The sequence takes any chart type with the five members the window calls (putPoints,
// putLineColor, putLineStyle, putPointSize, setPointValue): the window passes its hosted
// charts, called late-bound; a benchmark passes the same controls bound early.

#include <logic/classic/plot_series.h>
#include <logic/elements/module1.h>
#include <windows/charts/plot_drawing.h>
#include <windows/common/list_scroller.h>

#include <QLabel>
#include <cstdint>
#include <optional>
#include <string_view>

namespace titrava {

// The four charts of Plot!; any of them may be missing.
template <class Chart>
struct PlotCharts {
    Chart* group = nullptr;
    Chart* period = nullptr;
    Chart* minimum = nullptr;
    Chart* maximum = nullptr;
};

// The lists beneath the charts; without them only the charts are driven.
struct PlotLists {
    ListScroller* period = nullptr;
    ListScroller* group = nullptr;
};

// The series that Plot! drew.
struct PlottedSeries {
    PlotSeries period;
    PlotSeries group;
};

namespace plot_steps {

template <class Chart>
void drawReferenceLine(Chart* chart, float value, ValueWindow window)
{
    if (chart == nullptr)
        return;
    for (std::int16_t p = 1; p <= 3; ++p) {
        if (p <= 2)
            chart->putLineColor(p, kReferenceBlack);
        chart->putPointSize(p, 0.0f);
        chart->setPointValue(p, value, window.upper, window.lower);
    }
}

// Marker and incoming segment of point k; a missing value has neither.
template <class Chart>
void drawPointStyle(Chart* chart, const PlotSeries& series, std::size_t k)
{
    if (chart == nullptr)
        return;
    const PlotPoint& point = series.points[k - 1];
    const auto index = static_cast<std::int16_t>(k);
    chart->putPointSize(index, point.missing ? 0.0f : point.markerSize);
    if (k >= 2) {
        chart->putLineColor(static_cast<std::int16_t>(k - 1), kSegmentBlue);
        chart->putLineStyle(static_cast<std::int16_t>(k - 1), segmentStyle(series, k - 1));
    }
}

template <class Chart>
void placePoint(Chart* chart, const PlotSeries& series, std::size_t k, ValueWindow window)
{
    if (chart != nullptr)
        chart->setPointValue(static_cast<std::int16_t>(k), series.points[k - 1].value, window.upper,
                             window.lower);
}

// A list growing point by point, laid out once it is whole; nothing at all without a list.
class GrowingList {
public:
    GrowingList(ListScroller* list, const std::string& listText) : list_(list)
    {
        if (list_ != nullptr)
            captions_.emplace(listText);
    }
    void showUpToPoint(std::size_t k)
    {
        if (captions_)
            list_->list()->setText(captions_->upToPoint(k));
    }
    void showWhole()
    {
        if (!captions_)
            return;
        list_->list()->setText(captions_->whole());
        list_->refit();
    }

private:
    ListScroller* list_;
    std::optional<ListCaptions> captions_;
};

}  // namespace plot_steps

// The period plot with its reference lines; the list shows point k's line before its value
// goes in.
template <class Chart>
void plotPeriod(const PlotCharts<Chart>& charts, const PlotSeries& series, ListScroller* list)
{
    using namespace plot_steps;
    const ValueWindow window = drawableWindow(series);
    drawReferenceLine(charts.minimum, series.min, window);
    drawReferenceLine(charts.maximum, series.max, window);
    GrowingList shown(list, series.listText);
    for (std::size_t k = 1; k <= series.points.size(); ++k) {
        drawPointStyle(charts.period, series, k);
        shown.showUpToPoint(k);
        placePoint(charts.period, series, k, window);
    }
    shown.showWhole();
}

// The group plot; the list shows point k's line only after its value went in.
template <class Chart>
void plotGroup(const PlotCharts<Chart>& charts, const PlotSeries& series, ListScroller* list)
{
    using namespace plot_steps;
    const ValueWindow window = drawableWindow(series);
    // A chart keeps its count when told fewer than 2 points, and with it an earlier plot's
    // points: a group of one gets a second point, hidden on the first.
    const bool alone = series.points.size() == 1;
    if (charts.group != nullptr)
        charts.group->putPoints(static_cast<std::int16_t>(alone ? 2 : series.points.size()));
    GrowingList shown(list, series.listText);
    for (std::size_t k = 1; k <= series.points.size(); ++k) {
        drawPointStyle(charts.group, series, k);
        placePoint(charts.group, series, k, window);
        shown.showUpToPoint(k);
    }
    if (alone && charts.group != nullptr) {
        charts.group->putPointSize(2, 0.0f);
        charts.group->putLineStyle(1, kLineTransparent);
        charts.group->setPointValue(2, series.points[0].value, window.upper, window.lower);
    }
    shown.showWhole();
}

// The whole Plot! of the property whose heading is `text` (no heading: the atomic masses)
// over the period and group of the last properties click (`m`), `markedElement` marked.
template <class Chart>
PlottedSeries plotProperty(const Module1& m, std::string_view text, int markedElement,
                           char decimalSeparator, const PlotCharts<Chart>& charts, PlotLists lists)
{
    const PeriodRange range = periodRangeOf(m.PeriodCode);
    if (charts.period != nullptr)
        charts.period->putPoints(static_cast<std::int16_t>(range.last - range.first + 1));
    const int record = recordToPlot(m, text);
    PlottedSeries plotted{
        buildPeriodSeries(m, record, m.PeriodCode, markedElement, decimalSeparator),
        buildGroupSeries(m, record, m.SelectedGroup, markedElement, decimalSeparator)};
    plotPeriod(charts, plotted.period, lists.period);
    plotGroup(charts, plotted.group, lists.group);
    return plotted;
}

}  // namespace titrava
