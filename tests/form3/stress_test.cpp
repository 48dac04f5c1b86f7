// Every clickable element in properties mode, each plotted with every one of the 21
// properties, on the shipped element table: no chart call fails, every chart shows its
// series, and (under the sanitizers) nothing leaks or reads out of bounds.
#include "harness.h"
#include <titrava/logic/plot_series.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

void expectShows(HostedChart& chart, const PlotSeries& series, const std::string& where)
{
    ASSERT_EQ(chart.points(), static_cast<std::int16_t>(series.points.size())) << where;
    for (const PlotPoint& p : series.points) {
        EXPECT_EQ(chart.pointValue(p.number), p.value) << where << " point " << p.number;
        const float size = chart.pointSize(p.number).value_or(-1);
        if (p.missing)
            EXPECT_LT(size, 0.1f) << where << " point " << p.number;
        else
            EXPECT_EQ(size, p.markerSize) << where << " point " << p.number;
    }
}

TEST(DataTableStress, EveryElementWithEveryProperty)
{
    Form3Harness h(QStringLiteral(SHIPPED_ELEMENTS));
    int plots = 0;
    for (int n = 1; n <= Form2::kClickableElements; ++n) {
        Form3& w = h.click(n);
        ASSERT_NE(w.ui.Kurvex2, nullptr);
        for (int i = 0; i < w.ui.Combo1->count(); ++i) {
            w.ui.Combo1->setCurrentIndex(i);
            w.ui.Command2->click();
            ++plots;
            const int record = FindPropertyRecord(h.m, w.ui.Combo1->currentText().toStdString());
            const PlotSeries period = BuildPeriodSeries(h.m, record);
            const PlotSeries group = BuildGroupSeries(h.m, record);
            const std::string where = std::to_string(n) + " / " + period.heading;
            expectShows(*w.ui.Kurvex2, period, where);
            if (group.points.size() >= 2)
                expectShows(*w.ui.Kurvex1, group, where);
            EXPECT_EQ(w.ui.Label6->text(), shownList(period.listText)) << where;
            EXPECT_EQ(w.ui.Label5->text(), shownList(group.listText)) << where;
            EXPECT_EQ(w.ui.Kurvex3->points(), 3);
            EXPECT_EQ(w.ui.Kurvex4->points(), 3);
        }
        for (HostedChart* chart : {w.ui.Kurvex1, w.ui.Kurvex2, w.ui.Kurvex3, w.ui.Kurvex4})
            ASSERT_EQ(chart->failedCalls(), 0) << "element " << n;
        // Every few elements the window starts afresh, so creation and destruction are
        // stressed as well.
        if (n % 10 == 0)
            h.closeWindow();
    }
    EXPECT_EQ(plots, Form2::kClickableElements * 21);
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
}  // namespace titrava::testing
