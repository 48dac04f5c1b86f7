// Plot!: the chosen property across the element's period, with the period's minimum and
// maximum as reference lines, and down its group. A chart call that fails is passed over,
// so that the rest of the plot and both lists are still shown.
#include <titrava/windows/form3.h>

#include <titrava/windows/plot_drawing.h>
#include <titrava/windows/program.h>
#include <titrava/windows/text_bridge.h>

#include <QComboBox>
#include <QLabel>

namespace titrava {

namespace {

void drawReferenceLine(HostedChart* chart, float value, ValueWindow window)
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
void drawPointStyle(HostedChart* chart, const PlotSeries& series, std::size_t k)
{
    if (chart == nullptr)
        return;
    const PlotPoint& point = series.points[k - 1];
    const auto index = static_cast<std::int16_t>(k);
    chart->putPointSize(index, point.missing ? 0.0f : point.markerSize);
    if (k >= 2) {
        chart->putLineColor(static_cast<std::int16_t>(k - 1), kSegmentBlue);
        chart->putLineStyle(static_cast<std::int16_t>(k - 1), SegmentStyle(series, k - 1));
    }
}

void placePoint(HostedChart* chart, const PlotSeries& series, std::size_t k, ValueWindow window)
{
    if (chart != nullptr)
        chart->setPointValue(static_cast<std::int16_t>(k), series.points[k - 1].value, window.upper,
                             window.lower);
}

}  // namespace

void Form3::plot()
{
    const Module1& m = program_.module1();
    const PeriodRange range = PeriodRangeOf(m.PeriodCode);
    if (ui.Kurvex2 != nullptr)
        ui.Kurvex2->putPoints(static_cast<std::int16_t>(range.last - range.first + 1));
    const int record = FindPropertyRecord(m, plainText(ui.Combo1->currentText()));
    const char separator = regionalDecimalSeparator();
    plotPeriod(BuildPeriodSeries(m, record, separator));
    plotGroup(BuildGroupSeries(m, record, separator));
}

void Form3::plotPeriod(const PlotSeries& series)
{
    const ValueWindow window = DrawableWindow(series);
    drawReferenceLine(ui.Kurvex3, series.Min, window);
    drawReferenceLine(ui.Kurvex4, series.Max, window);
    const ListCaptions list(series.listText);
    for (std::size_t k = 1; k <= series.points.size(); ++k) {
        drawPointStyle(ui.Kurvex2, series, k);
        ui.Label6->setText(list.upToPoint(k));
        placePoint(ui.Kurvex2, series, k, window);
    }
    ui.Label6->setText(list.whole());
}

void Form3::plotGroup(const PlotSeries& series)
{
    const ValueWindow window = DrawableWindow(series);
    if (ui.Kurvex1 != nullptr)
        ui.Kurvex1->putPoints(static_cast<std::int16_t>(series.points.size()));
    const ListCaptions list(series.listText);
    for (std::size_t k = 1; k <= series.points.size(); ++k) {
        drawPointStyle(ui.Kurvex1, series, k);
        placePoint(ui.Kurvex1, series, k, window);
        ui.Label5->setText(list.upToPoint(k));
    }
    ui.Label5->setText(list.whole());
}

}  // namespace titrava
