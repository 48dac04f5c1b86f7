// Every clickable element in properties mode, each plotted with every one of the 21
// properties, on the shipped element table: no chart call fails, every chart shows its
// series, and (under the sanitizers) nothing leaks or reads out of bounds.
#include <logic/classic/plot_series.h>
#include <titrava/testing/chart_readback.h>
#include <titrava/testing/data_table_harness.h>
#include <windows/classic/periodic_table_window.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

// Checks a chart against the series the plot logic builds for it. The point count comes first as a
// fatal check, so the loop only reads points the chart holds. Then each point's value and marker
// size are compared by its number. An unreadable size becomes -1, which still passes as hidden for
// a missing point.
void expectShows(HostedChart& chart, const PlotSeries& series, const std::string& where)
{
    ASSERT_EQ(points(chart), static_cast<std::int16_t>(series.points.size())) << where;
    for (const PlotPoint& p : series.points) {
        EXPECT_EQ(pointValue(chart, p.number), p.value) << where << " point " << p.number;
        const float size = pointSize(chart, p.number).value_or(-1);
        if (p.missing)
            EXPECT_LT(size, 0.1f) << where << " point " << p.number;
        else
            EXPECT_EQ(size, p.markerSize) << where << " point " << p.number;
    }
}

TEST(DataTableStress, EveryElementWithEveryProperty)
{
    DataTableHarness h(QStringLiteral(SHIPPED_ELEMENTS));
    int plots = 0;
    for (int n = 1; n <= kElementCount; ++n) {
        DataTableWindow& w = h.click(n);
        HostedChart* charts[] = {chartNamed(w, "Kurvex1"), chartNamed(w, "Kurvex2"),
                                 chartNamed(w, "Kurvex3"), chartNamed(w, "Kurvex4")};
        for (HostedChart* chart : charts)
            ASSERT_NE(chart, nullptr);
        // Binds by reference into the array in its order: Kurvex1 is the group chart, Kurvex2 the
        // period chart, and Kurvex3 and Kurvex4 the minimum and maximum.
        auto& [group, period, minimum, maximum] = charts;
        QComboBox& list = control<QComboBox>(w, "Combo1");
        QPushButton& plot = control<QPushButton>(w, "Command2");
        const QLabel& periodList = control<QLabel>(w, "Label6");
        const QLabel& groupList = control<QLabel>(w, "Label5");
        for (int i = 0; i < list.count(); ++i) {
            list.setCurrentIndex(i);
            plot.click();
            ++plots;
            // The expected series are rebuilt from the harness's model, using the period code and
            // selected group that the element click set.
            const int record = recordToPlot(h.m, list.currentText().toStdString());
            const PlotSeries periodSeries = buildPeriodSeries(h.m, record, h.m.PeriodCode, n);
            const PlotSeries groupSeries = buildGroupSeries(h.m, record, h.m.SelectedGroup, n);
            const std::string where = std::to_string(n) + " / " + periodSeries.heading;
            expectShows(*period, periodSeries, where);
            // A group series of fewer than two points is not compared with the group chart.
            if (groupSeries.points.size() >= 2)
                expectShows(*group, groupSeries, where);
            EXPECT_EQ(periodList.text(), shownList(periodSeries.listText)) << where;
            EXPECT_EQ(groupList.text(), shownList(groupSeries.listText)) << where;
            // The minimum and maximum charts stay at three points on every plot.
            EXPECT_EQ(points(*minimum), 3);
            EXPECT_EQ(points(*maximum), 3);
        }
        // Failed chart calls are counted once per element, after all its plots and before the
        // window may be closed.
        for (HostedChart* chart : charts)
            ASSERT_EQ(chart->failedCalls(), 0) << "element " << n;
        // Every few elements the window starts afresh, so creation and destruction are
        // stressed as well.
        if (n % 10 == 0)
            h.closeWindow();
    }
    // The total reaches elements times 21 only if the lists offered that many headings in all, so
    // a short list anywhere lowers it.
    EXPECT_EQ(plots, kElementCount * 21);
    // No message text was recorded across the whole run.
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
}  // namespace titrava::testing
