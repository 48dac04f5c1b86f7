// Plot!: the four charts read back through their own get members, the list labels, the
// gaps for missing values, value windows without height, plotting on typing, and a window
// created afresh.
#include "fixtures.h"
#include <logic/classic/plot_series.h>
#include <titrava/testing/chart_readback.h>
#include <titrava/testing/data_table_harness.h>
#include <windows/charts/plot_drawing.h>

#include <windows/common/tab_strip.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

const QString kElectronegativity = QStringLiteral("Electronegativity /Pauling");  // n / 10
const QString kFirstIonisation = QStringLiteral("1st ionisation energy /eV");  // 13 empty, 15 "n/a"
const QString kSecondIonisation = QStringLiteral("2nd ionisation energy /eV");  // 7 everywhere

std::vector<float> tenths(std::vector<int> elements)
{
    std::vector<float> values;
    for (int n : elements)
        values.push_back(static_cast<float>(n / 10.0));
    return values;
}

const char* const kCharts[] = {"Kurvex1", "Kurvex2", "Kurvex3", "Kurvex4"};

// The series of the period and group of the last properties click, `marked` marked.
PlotSeries periodSeries(const Module1& m, int record, int marked)
{
    return buildPeriodSeries(m, record, m.PeriodCode, marked);
}
PlotSeries groupSeries(const Module1& m, int record, int marked)
{
    return buildGroupSeries(m, record, m.SelectedGroup, marked);
}

QString text(const QWidget& w, const char* label)
{
    return control<QLabel>(w, label).text();
}

void expectRestored(HostedChart& chart)
{
    EXPECT_EQ(points(chart), 3);
    EXPECT_EQ(pointValues(chart), (std::vector<float>{50, 50, 50}));
    EXPECT_EQ(pointSizes(chart), (std::vector<float>{0.01f, 0, 0}));
}

TEST(PlotButton, DrivesPeriodReferenceAndGroupCharts)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);  // period 3: 10 to 19; group 2: 4, 12, 20, 38, 56, 88
    h.plot(kElectronegativity);

    HostedChart& period = chart(w, "Kurvex2");
    EXPECT_EQ(points(period), 10);
    EXPECT_EQ(pointValues(period), tenths({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(pointSizes(period), (std::vector<float>{2, 2, 4, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(lineColors(period), std::vector<std::uint32_t>(9, 0xFF0000u));
    EXPECT_EQ(lineStyles(period), std::vector<std::int32_t>(9, 1));

    for (auto [name, value] : {std::pair{"Kurvex3", 1.0f}, std::pair{"Kurvex4", 1.9f}}) {
        HostedChart& line = chart(w, name);
        EXPECT_EQ(points(line), 3);
        EXPECT_EQ(pointValues(line), std::vector<float>(3, value));
        EXPECT_EQ(pointSizes(line), (std::vector<float>{0.01f, 0, 0}));
        EXPECT_EQ(lineColors(line), (std::vector<std::uint32_t>{0, 0}));
    }

    HostedChart& group = chart(w, "Kurvex1");
    EXPECT_EQ(points(group), 6);
    EXPECT_EQ(pointValues(group), tenths({4, 12, 20, 38, 56, 88}));
    EXPECT_EQ(pointSizes(group), (std::vector<float>{2, 4, 2, 2, 2, 2}));
    EXPECT_EQ(lineColors(group), std::vector<std::uint32_t>(5, 0xFF0000u));

    const int record = recordToPlot(h.m, kElectronegativity.toStdString());
    EXPECT_EQ(text(w, "Label6"), shownList(periodSeries(h.m, record, 12).listText));
    EXPECT_EQ(text(w, "Label5"), shownList(groupSeries(h.m, record, 12).listText));
    EXPECT_TRUE(text(w, "Label6")
                    .startsWith(QStringLiteral(
                        "Periodic data for Electronegativity /Pauling\nMax: 1.9\n")));
    for (const char* name : kCharts)
        EXPECT_EQ(chart(w, name).failedCalls(), 0) << name;
}

// The plots follow the element clicked: never an old element's plots under the new one's name.
TEST(PlotButton, AnotherElementIsPlottedAtOnce)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);
    const QString instructions = text(w, "Label6");
    h.click(13);  // before any Plot!, nothing to follow
    EXPECT_EQ(text(w, "Label6"), instructions);
    expectRestored(chart(w, "Kurvex2"));

    h.plot(kElectronegativity);
    h.click(31);  // gallium: period 4, group 13 (5, 13, 31, 49, 81)
    EXPECT_EQ(text(w, "Label1"), QStringLiteral("Gallium, 31"));
    HostedChart& period = chart(w, "Kurvex2");
    ASSERT_EQ(points(period), 20);
    EXPECT_EQ(pointValues(period).front(), 1.8f);  // from argon
    EXPECT_EQ(pointSizes(period)[31 - 18], 4.0f);
    EXPECT_EQ(pointValues(chart(w, "Kurvex1")), tenths({5, 13, 31, 49, 81}));
    const int record = recordToPlot(h.m, kElectronegativity.toStdString());
    EXPECT_EQ(text(w, "Label6"), shownList(periodSeries(h.m, record, 31).listText));
    EXPECT_EQ(text(w, "Label5"), shownList(groupSeries(h.m, record, 31).listText));
    EXPECT_TRUE(text(w, "Label5").startsWith(QStringLiteral("Group data for Electronegativity")));
    EXPECT_EQ(control<QComboBox>(w, "Combo1").currentText(), kElectronegativity);
    EXPECT_TRUE(h.messages.shown.empty());
}

// The first 3 + k lines of a list (title, Max, Min, points 1 to k) as a label shows them.
QString listUpTo(const std::string& listText, int k)
{
    const QStringList lines = QString::fromStdString(listText).split(QLatin1Char('\r'));
    return lines.mid(0, 3 + k).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

struct Heard {
    std::string chart;
    std::string change;
    QString periodList;
    QString groupList;
};

// What the charts should tell their sites during one Plot!, and for the values of the plots
// themselves what the list labels show at that moment (empty: not checked).
class ExpectedPlot {
public:
    void points(const std::string& chart, int count)
    {
        for (int p = 0; p < count; ++p)
            add(chart, "PointValue");  // a Points put resets every value
        add(chart, "Points");
    }
    void referenceLine(const std::string& chart)
    {
        for (const char* change :
             {"LineColor", "PointValue", "LineColor", "PointValue", "PointValue"})
            add(chart, change);  // a size of 0 is not reported
    }
    // `list(k)`: the list label's text when point k's value goes in.
    template <class List>
    void perPoint(const std::string& chart, int count, List list, bool period)
    {
        for (int k = 1; k <= count; ++k) {
            add(chart, "PointSize");
            if (k >= 2) {
                add(chart, "LineColor");
                add(chart, "LineStyle");
            }
            add(chart, "PointValue", period ? list(k) : QString(), period ? QString() : list(k));
        }
    }
    void check(const std::vector<Heard>& heard) const
    {
        ASSERT_EQ(heard.size(), events_.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const Heard& e = events_[i];
            EXPECT_EQ(heard[i].chart + " " + heard[i].change, e.chart + " " + e.change) << i;
            if (!e.periodList.isEmpty()) {
                EXPECT_EQ(heard[i].periodList, e.periodList) << i;
            }
            if (!e.groupList.isEmpty()) {
                EXPECT_EQ(heard[i].groupList, e.groupList) << i;
            }
        }
    }

private:
    void add(const std::string& chart, const char* change, QString period = {}, QString group = {})
    {
        events_.push_back({chart, change, std::move(period), std::move(group)});
    }
    std::vector<Heard> events_;
};

TEST(PlotButton, ChartsAreDrivenInPlotOrderWithTheListsGrowingPointByPoint)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);  // 10 points in the period, 6 in group 2
    std::vector<Heard> heard;
    const QLabel& periodList = control<QLabel>(w, "Label6");
    const QLabel& groupList = control<QLabel>(w, "Label5");
    const QString freewareNotice = groupList.text();  // as the window was created
    for (const char* name : kCharts)
        chart(w, name).site().setListener(
            [&heard, &periodList, &groupList, name = std::string(name)](const std::string& change) {
                heard.push_back({name, change, periodList.text(), groupList.text()});
            });
    h.plot(kElectronegativity);

    const int record = recordToPlot(h.m, kElectronegativity.toStdString());
    const std::string periodText = periodSeries(h.m, record, 12).listText;
    const std::string groupText = groupSeries(h.m, record, 12).listText;
    ExpectedPlot expected;
    expected.points("Kurvex2", 10);
    expected.referenceLine("Kurvex3");
    expected.referenceLine("Kurvex4");
    // The period list shows point k's line before its value goes in ...
    expected.perPoint(
        "Kurvex2", 10, [&](int k) { return listUpTo(periodText, k); }, true);
    expected.points("Kurvex1", 6);
    // ... the group list only after it.
    expected.perPoint(
        "Kurvex1", 6, [&](int k) { return k == 1 ? freewareNotice : listUpTo(groupText, k - 1); },
        false);
    expected.check(heard);
}

TEST(PlotButton, ChoosingFromTheListDoesNotPlotButTypingAWholeHeadingDoes)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);
    QComboBox& list = control<QComboBox>(w, "Combo1");
    HostedChart& period = chart(w, "Kurvex2");
    const QString instructions = text(w, "Label6");  // as the window was created
    list.setCurrentIndex(list.findText(kElectronegativity));
    EXPECT_EQ(text(w, "Label6"), instructions);
    EXPECT_EQ(points(period), 3);

    // Letter case aside; nothing is plotted before the heading is whole.
    QLineEdit* edit = list.lineEdit();
    edit->clear();
    const QString typed = kElectronegativity.toLower();
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const int before = period.site().changeCount();
        QTest::keyClick(edit, typed[i].toLatin1());
        const bool whole = i + 1 == typed.size();
        EXPECT_EQ(period.site().changeCount() > before, whole) << i;
        EXPECT_EQ(text(w, "Label6") == instructions, !whole) << i;
    }
    EXPECT_EQ(pointValues(period), tenths({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(list.count(), 21);
    EXPECT_TRUE(h.messages.shown.empty());
}

// Plot! names the property; the atomic masses are never plotted in its place.
TEST(PlotButton, PlotWithoutAPropertySaysSoAndPlotsNothing)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(1);
    QComboBox& list = control<QComboBox>(w, "Combo1");
    const QString instructions = text(w, "Label6");
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Pick a property from the list, then press Plot!"},
        {"Elec", "No property is called \"Elec\". Pick one from the list, then press Plot!"}};
    for (const auto& c : cases) {
        list.lineEdit()->clear();
        QTest::keyClicks(list.lineEdit(), QString::fromLatin1(c.typed));
        h.messages.shown.clear();
        QTest::keyClick(list.lineEdit(), Qt::Key_Return);  // presses Plot!
        ASSERT_EQ(h.messages.shown.size(), 1u) << c.typed;
        EXPECT_EQ(h.messages.shown[0].text, QString::fromLatin1(c.message));
        for (const char* name : kCharts)
            expectRestored(chart(w, name));
        EXPECT_EQ(text(w, "Label6"), instructions);
    }
}

TEST(PlotButton, TypingThatLeadsToNoHeadingIsRefusedWithAMessage)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);
    QLineEdit* edit = control<QComboBox>(w, "Combo1").lineEdit();
    QTest::keyClicks(edit, QStringLiteral("Elex"));
    EXPECT_EQ(edit->text(), QStringLiteral("Ele"));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(
        h.messages.shown[0].text.startsWith(QStringLiteral("No property begins with \"Elex\".")))
        << h.messages.shown[0].text.toStdString();
    edit->setSelection(0, 3);
    QTest::keyClicks(edit, QStringLiteral("Group"));  // any record's heading, as --plot takes
    EXPECT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(text(w, "Label5").startsWith(QStringLiteral("Group data for Group\n")));
}

TEST(PlotButton, MissingValuesAreGapsOnEveryPlot)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);  // points 4 (Al, empty) and 6 (P, "n/a") are missing
    h.plot(kFirstIonisation);
    HostedChart& period = chart(w, "Kurvex2");
    EXPECT_EQ(pointSizes(period), (std::vector<float>{2, 2, 4, 0, 2, 0, 2, 2, 2, 2}));
    EXPECT_EQ(lineStyles(period), (std::vector<std::int32_t>{1, 1, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(lineColors(period), std::vector<std::uint32_t>(9, 0xFF0000u));
    EXPECT_TRUE(
        text(w, "Label6")
            .contains(QStringLiteral("\n(4) Aluminium:\n(5) Silicon:21\n(6) Phosphorus:n/a\n")))
        << text(w, "Label6").toStdString();
    // Min and Max are over the present values only: 10 x 1.5 and 19 x 1.5.
    EXPECT_EQ(pointValues(chart(w, "Kurvex3")), std::vector<float>(3, 15.0f));
    EXPECT_EQ(pointValues(chart(w, "Kurvex4")), std::vector<float>(3, 28.5f));

    // Segment styles outlive a Points put: the next plot draws every segment again.
    h.plot(kElectronegativity);
    EXPECT_EQ(pointSizes(period), (std::vector<float>{2, 2, 4, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(lineStyles(period), std::vector<std::int32_t>(9, 1));
}

// The marker follows the element last clicked in either mode; the period and the group stay
// those of the last properties click.
TEST(PlotButton, MassCalculatorClickMovesOnlyTheMarker)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);  // period 3: 10 to 19; group 2: 4, 12, 20, 38, 56, 88
    h.plot(kElectronegativity);
    control<QPushButton>(h.mainWindow(), "Command3").click();  // "Elements"
    QWidget* table = findWindow("Form2");
    ASSERT_NE(table, nullptr);
    const auto massClick = [&](int n) {
        control<QPushButton>(*table, QStringLiteral("Command1(%1)").arg(n)).click();
        h.plot(kElectronegativity);
    };

    massClick(13);  // aluminium: in the period, not in the group
    HostedChart& period = chart(w, "Kurvex2");
    EXPECT_EQ(pointValues(period), tenths({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(pointSizes(period), (std::vector<float>{2, 2, 2, 4, 2, 2, 2, 2, 2, 2}));
    HostedChart& group = chart(w, "Kurvex1");
    EXPECT_EQ(pointValues(group), tenths({4, 12, 20, 38, 56, 88}));
    EXPECT_EQ(pointSizes(group), std::vector<float>(6, 2));
    EXPECT_EQ(text(w, "Label1"), QStringLiteral("Magnesium, 12"));
    EXPECT_EQ(text(w, "Label3"), QStringLiteral("Period 3"));

    massClick(38);  // strontium: in the group only
    EXPECT_EQ(pointSizes(period), std::vector<float>(10, 2));
    EXPECT_EQ(pointSizes(group), (std::vector<float>{2, 2, 2, 4, 2, 2}));

    massClick(50);  // tin: in neither
    EXPECT_EQ(pointSizes(period), std::vector<float>(10, 2));
    EXPECT_EQ(pointSizes(group), std::vector<float>(6, 2));
    EXPECT_EQ(
        text(w, "Label6"),
        shownList(
            periodSeries(h.m, recordToPlot(h.m, kElectronegativity.toStdString()), 50).listText));

    // A mass calculator click while the window is closed is nothing to it; a properties click
    // makes it afresh with its own element marked.
    h.closeWindow();
    control<QPushButton>(*table, QStringLiteral("Command1(%1)").arg(13)).click();
    control<QPushButton>(h.mainWindow(), "Command6").click();  // "Periodic Table of Elements"
    DataTableWindow& again = h.click(20);
    h.plot(kElectronegativity);
    EXPECT_EQ(pointSizes(chart(again, "Kurvex1")), (std::vector<float>{2, 2, 4, 2, 2, 2}));
}

TEST(PlotButton, ValueWindowWithoutHeightStillPlotsEveryPoint)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(26);  // period 4: 20 points, all 7
    h.plot(kSecondIonisation);
    EXPECT_EQ(pointValues(chart(w, "Kurvex2")), std::vector<float>(20, 7.0f));
    EXPECT_EQ(pointValues(chart(w, "Kurvex3")), std::vector<float>(3, 7.0f));
    EXPECT_EQ(pointValues(chart(w, "Kurvex4")), std::vector<float>(3, 7.0f));
    for (const char* name : kCharts)
        EXPECT_EQ(chart(w, name).failedCalls(), 0) << name;

    const PlotSeries flat =
        periodSeries(h.m, recordToPlot(h.m, kSecondIonisation.toStdString()), 26);
    const ValueWindow window = drawableWindow(flat);
    EXPECT_GT(window.upper, 7.0f);
    EXPECT_LT(window.lower, 7.0f);
    EXPECT_FLOAT_EQ(window.upper - 7.0f, 7.0f - window.lower);
}

TEST(PlotButton, FailingChartCallsDoNotStopThePlot)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w =
        h.click(12);  // 10 and 11 hold 3e38 and -3e38: no value window fits single precision
    h.plot(QStringLiteral("Electron affinity /eV"));
    EXPECT_GT(chart(w, "Kurvex2").failedCalls(), 0);
    EXPECT_GT(chart(w, "Kurvex3").failedCalls(), 0);
    EXPECT_GT(chart(w, "Kurvex4").failedCalls(), 0);
    // Everything after the failures still happened: the whole period list, the group plot.
    const int record = recordToPlot(h.m, "Electron affinity /eV");
    EXPECT_EQ(text(w, "Label6"), shownList(periodSeries(h.m, record, 12).listText));
    EXPECT_EQ(text(w, "Label5"), shownList(groupSeries(h.m, record, 12).listText));
    EXPECT_EQ(points(chart(w, "Kurvex1")), 6);
    EXPECT_EQ(chart(w, "Kurvex1").failedCalls(), 0);
    EXPECT_EQ(pointSizes(chart(w, "Kurvex2")), (std::vector<float>{2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PlotButton, AGroupOfOneShowsItsMemberAloneAfterALargerGroup)
{
    DataTableHarness h(fixtureElements());
    h.click(12);
    h.plot(kElectronegativity);         // group 2: six points
    DataTableWindow& w = h.click(109);  // alone in group 20
    h.plot(kElectronegativity);
    HostedChart& group = chart(w, "Kurvex1");
    ASSERT_EQ(points(group), 2);  // a count below 2 is ignored by the chart
    EXPECT_FLOAT_EQ(pointValue(group, 1).value_or(0), 10.9f);
    EXPECT_EQ(pointSizes(group), (std::vector<float>{4.0f, 0.0f}));
    EXPECT_EQ(lineStyle(group, 1), kLineTransparent);
    EXPECT_EQ(group.failedCalls(), 0);
    EXPECT_TRUE(text(w, "Label5").endsWith(QStringLiteral("(1) Meitnerium:10.9\n")));
    // Period 7 runs from radon to the last element; 110 to 118 have no values here.
    HostedChart& period = chart(w, "Kurvex2");
    ASSERT_EQ(points(period), 33);
    std::vector<float> sizes(33, 2.0f);
    sizes[109 - 86] = 4.0f;
    std::fill(sizes.begin() + (110 - 86), sizes.end(), 0.0f);
    EXPECT_EQ(pointSizes(period), sizes);
}

TEST(PlotButton, AWindowCreatedAfreshStartsFromRestoredChartsAndItsInitialTexts)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& first = h.click(12);
    const QString instructions = text(first, "Label6");  // as the window was created
    const QString freewareNotice = text(first, "Label5");
    QPointer<QWidget> oldContainer = chart(first, "Kurvex2").container();
    control<TabStrip>(first, "SSTab1").setCurrentIndex(1);
    h.plot(kElectronegativity);
    EXPECT_NE(text(first, "Label6"), instructions);  // Plot! replaced both
    EXPECT_NE(text(first, "Label5"), freewareNotice);
    h.closeWindow();
    EXPECT_EQ(h.window(), nullptr);
    EXPECT_TRUE(oldContainer.isNull());

    DataTableWindow& again = h.click(20);
    EXPECT_EQ(control<TabStrip>(again, "SSTab1").currentIndex(), 0);
    EXPECT_TRUE(control<QComboBox>(again, "Combo1").currentText().isEmpty());
    EXPECT_EQ(text(again, "Label6"), instructions);
    EXPECT_EQ(text(again, "Label5"), freewareNotice);
    for (const char* name : kCharts) {
        SCOPED_TRACE(name);
        expectRestored(chart(again, name));
    }
    EXPECT_EQ(text(again, "Label1"), QStringLiteral("Calcium, 20"));
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
}  // namespace titrava::testing
