// The period and group lists scroll when their text is longer than the room above their
// captions, by the wheel over the chart area and by a scroll bar, while the charts stay.
#include "fixtures.h"
#include <titrava/testing/data_table_harness.h>
#include <windows/common/tab_strip.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

constexpr int kMercury = 80;  // period 6: 32 list lines
const QString kElectronegativity = QStringLiteral("Electronegativity /Pauling");

// The four controls of one plot area: the picture box, the list label inside it, the caption below
// the list, and the chart.
struct ListBox {
    const char* picture;
    const char* list;
    const char* caption;
    const char* chart;
};

// The period and group areas use different pictures, lists, captions and charts, so the
// parameterised test runs once on each.
const ListBox kPeriod{"Picture1", "Label6", "Label3", "Kurvex2"};
const ListBox kGroup{"Picture2", "Label5", "Label4", "Kurvex1"};

// Where the list's last text line ends, in its picture box.
int lastLineBottom(const QWidget& picture, const QLabel& list)
{
    // heightForWidth at the label's own width gives the full laid-out text height even where the
    // label is clipped. Mapped into picture coordinates, that point moves up as the list scrolls.
    return list.mapTo(&picture, QPoint(0, list.heightForWidth(list.width()))).y();
}

int captionTop(const QWidget& picture, const QWidget& caption)
{
    // The list counts as wholly shown once lastLineBottom is no lower than this value.
    return caption.mapTo(&picture, QPoint(0, 0)).y();
}

// Turns the wheel one notch down, over the middle of the chart, as many times as it moves.
void wheelToTheEnd(QWidget& window, const QWidget& chart)
{
    // The wheel goes to the topmost widget under the chart's centre, as a real mouse would, not to
    // the chart itself.
    const QPoint at = chart.mapTo(&window, chart.rect().center());
    QWidget* under = window.childAt(at);
    ASSERT_NE(under, nullptr);
    // 200 notches outlast any list here. The surplus turns check that scrolling stops at the end.
    for (int turn = 0; turn < 200; ++turn) {
        const QPointF local = under->mapFrom(&window, at);
        QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    }
}

class ListScrolling : public ::testing::TestWithParam<ListBox> {};

TEST_P(ListScrolling, MercurysListStartsAtItsTitleAndItsLastLineCanBeBroughtIntoView)
{
    const ListBox& box = GetParam();
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(kMercury);
    control<TabStrip>(w, "SSTab1").setCurrentIndex(1);
    h.plot(kElectronegativity);

    auto& picture = control<QWidget>(w, box.picture);
    auto& list = control<QLabel>(w, box.list);
    const QWidget& caption = control<QWidget>(w, box.caption);
    const QWidget& chart = control<QWidget>(w, box.chart);
    // Kept to prove that scrolling moves only the list and never the chart.
    const QRect chartPlace = chart.geometry();
    ASSERT_TRUE(list.text().startsWith(QStringLiteral("Periodic data")) ||
                list.text().startsWith(QStringLiteral("Group data")));
    EXPECT_EQ(list.mapTo(&picture, QPoint(0, 0)).y(), 0) << "the title shows first";
    // Pointer comparison is enough because the parameter is a copy of kGroup and holds the same
    // literal pointers.
    if (box.list == kGroup.list)
        return;  // mercury's group is short: nothing to scroll

    ASSERT_GT(lastLineBottom(picture, list), captionTop(picture, caption))
        << "a period-6 list is longer than its box";
    wheelToTheEnd(w, chart);
    EXPECT_LE(lastLineBottom(picture, list), captionTop(picture, caption));
    // The last line must sit within two line spacings of the caption. Scrolling past the end would
    // leave a larger gap.
    EXPECT_GT(lastLineBottom(picture, list),
              captionTop(picture, caption) - list.fontMetrics().lineSpacing() * 2)
        << "scrolled no further than the end";
    EXPECT_EQ(chart.geometry(), chartPlace);
    // What shows of the list never reaches under the caption.
    EXPECT_LE(list.parentWidget()->mapTo(&picture, QPoint(0, list.parentWidget()->height())).y(),
              captionTop(picture, caption));
}

// Each instance is named after its list label, for example Label6 for the period.
INSTANTIATE_TEST_SUITE_P(Lists, ListScrolling, ::testing::Values(kPeriod, kGroup),
                         [](const auto& info) { return std::string(info.param.list); });

TEST(ListScrolling, TheScrollBarReachesTheLastLineAndANewPlotStartsAtTheTitleAgain)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(kMercury);
    control<TabStrip>(w, "SSTab1").setCurrentIndex(1);
    h.plot(kElectronegativity);
    auto& picture = control<QWidget>(w, kPeriod.picture);
    auto& list = control<QLabel>(w, kPeriod.list);
    const QWidget& caption = control<QWidget>(w, kPeriod.caption);

    // Only a direct child of the picture is accepted, so a bar belonging to a nested widget is not
    // picked up.
    QScrollBar* bar = picture.findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // The label's geometry is relative to its parent, so it is shifted by the parent's position
    // into the picture's coordinates before the overlap test.
    EXPECT_FALSE(bar->geometry().intersects(list.geometry().translated(list.parentWidget()->pos())))
        << "the bar does not lie over the text";
    bar->setValue(bar->maximum());
    EXPECT_LE(lastLineBottom(picture, list), captionTop(picture, caption));

    // Plotting again must reset the scroll position that the bar left at its maximum.
    h.plot(kElectronegativity);
    EXPECT_EQ(list.mapTo(&picture, QPoint(0, 0)).y(), 0);
}

TEST(ListScrolling, AShortListHasNoScrollBar)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(3);  // period 2: 8 lines
    h.plot(kElectronegativity);
    const auto& picture = control<QWidget>(w, kPeriod.picture);
    const QScrollBar* bar = picture.findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bar, nullptr);
    // The bar exists for the short list too, but it stays hidden.
    EXPECT_TRUE(bar->isHidden());
}

}  // namespace
}  // namespace titrava::testing
