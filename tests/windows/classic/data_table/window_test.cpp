// The data table window: its design, the property grid, the property list, the labels that
// name the element, its period and its group, and the charts as the window hosts them.
#include "fixtures.h"
#include <titrava/testing/chart_readback.h>
#include <titrava/testing/data_table_harness.h>
#include <windows/common/controls.h>
#include <windows/common/flex_grid.h>
#include <windows/common/tab_strip.h>
#include <windows/common/twips.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

// Scales a widget's pixel geometry, relative to its parent, to twips by multiplying x, y, width
// and height by kTwipsPerPixel, so the result compares directly with design values.
QRect inTwips(const QWidget* w)
{
    const QRect r = w->geometry();
    return {r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
            r.height() * kTwipsPerPixel};
}

// Within one pixel of the design.
void expectPlaced(const QWidget* w, int x, int y, int width, int height)
{
    ASSERT_NE(w, nullptr);
    const QRect r = inTwips(w);
    // A tolerance of kTwipsPerPixel allows one pixel of rounding either way. Only this first check
    // names the widget in its failure message.
    EXPECT_NEAR(r.x(), x, kTwipsPerPixel) << w->objectName().toStdString();
    EXPECT_NEAR(r.y(), y, kTwipsPerPixel);
    EXPECT_NEAR(r.width(), width, kTwipsPerPixel);
    EXPECT_NEAR(r.height(), height, kTwipsPerPixel);
}

QLabel& label(const QWidget& w, const char* name)
{
    return control<QLabel>(w, name);
}

TEST(DataTableWindow, GridListsRecordsTwoToTheGroupNumbersThenOneEmptyRow)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(12);
    // With 25 records (0 to 24) the grid has 25 rows: the header in row 0, records 2 to 24 in rows
    // 1 to 23 with Group last, and an empty row 24.
    ASSERT_EQ(h.m.RecordCount, 25);
    FlexGrid& grid = control<FlexGrid>(w, "Fg1");
    ASSERT_EQ(grid.rows(), 25);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Property"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Value"));
    EXPECT_EQ(grid.colAlignment(0), Qt::AlignLeft);
    EXPECT_EQ(grid.colAlignment(1), Qt::AlignRight);
    // Column widths are in twips and checked within one pixel.
    EXPECT_NEAR(grid.colWidth(0), 2800, kTwipsPerPixel);
    EXPECT_NEAR(grid.colWidth(1), 2300, kTwipsPerPixel);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("Symbol"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Mg"));
    EXPECT_EQ(grid.textMatrix(2, 0), QStringLiteral("Electronegativity /Pauling"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("1.2"));
    EXPECT_EQ(grid.textMatrix(23, 0), QStringLiteral("Group"));
    EXPECT_EQ(grid.textMatrix(23, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.textMatrix(24, 0), QString());
    EXPECT_EQ(grid.textMatrix(24, 1), QString());
    // Nothing of records 0 and 1 is listed.
    for (int row = 1; row < grid.rows(); ++row) {
        EXPECT_NE(grid.textMatrix(row, 0), QStringLiteral("Atomic mass"));
        EXPECT_NE(grid.textMatrix(row, 0), QStringLiteral("Name"));
    }

    // An element whose cells are empty or not numbers shows them as stored.
    h.click(15);
    // The second click reuses the window and refills the grid to the same 25 rows. Row 3 shows
    // element 15's stored text n/a and element 13's empty cell unchanged.
    EXPECT_EQ(grid.rows(), 25);
    EXPECT_EQ(grid.textMatrix(3, 1), QStringLiteral("n/a"));
    h.click(13);
    EXPECT_EQ(grid.textMatrix(3, 1), QString());
}

TEST(DataTableWindow, PropertyListHoldsTheTwentyOneHeadingsAndThePrompt)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(1);
    QComboBox& list = control<QComboBox>(w, "Combo1");
    // One entry per heading, taken in order from column 0 of ElementTable rows 3 to 23.
    ASSERT_EQ(list.count(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(list.itemText(i).toStdString(), h.m.ElementTable.text(3 + i, 0)) << i;
    // A prompt that is never taken for a heading.
    EXPECT_TRUE(list.currentText().isEmpty());
    // The list is editable so its line edit can show the prompt as placeholder text while
    // currentText stays empty.
    EXPECT_EQ(list.lineEdit()->placeholderText(), QStringLiteral("Select Property to Graph"));
    EXPECT_TRUE(list.isEditable());
}

TEST(DataTableWindow, ARecordAddedBeforeGroupIsListedOfferedAndPlotted)
{
    DataTableHarness h(fixtureWithNewRecords());
    DataTableWindow& w = h.click(12);  // period 3: 10 to 19; group 2: 4, 12, 20, 38, 56, 88
    FlexGrid& grid = control<FlexGrid>(w, "Fg1");
    // Two records inserted before Group move it from row 23 to row 25, giving 27 rows with the
    // empty row at 26.
    ASSERT_EQ(grid.rows(), 27);
    const std::pair<const char*, const char*> rows[] = {
        {"Hardness /Mohs", "3"}, {"Category", "Metal"}, {"Group", "2"}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid.textMatrix(23 + i, 0), QString::fromLatin1(rows[i].first));
        EXPECT_EQ(grid.textMatrix(23 + i, 1), QString::fromLatin1(rows[i].second));
    }
    // A record of words is listed but offered for no plot.
    QComboBox& list = control<QComboBox>(w, "Combo1");
    // Hardness is appended as the 22nd entry. Category, whose value is a word, is left out of the
    // list.
    ASSERT_EQ(list.count(), 22);
    EXPECT_EQ(list.itemText(21), QStringLiteral("Hardness /Mohs"));
    EXPECT_EQ(list.findText(QStringLiteral("Category")), -1);

    h.plot(QStringLiteral("Hardness /Mohs"));
    // Maps atomic numbers to the fixture's hardness values, a quarter of each number: magnesium's
    // 12 gives 3, the value in the grid above.
    const auto quarters = [](std::vector<int> elements) {
        std::vector<float> values;
        for (int n : elements)
            values.push_back(static_cast<float>(n) / 4);
        return values;
    };
    // Kurvex2 plots period 3 and Kurvex1 plots group 2, each point at its element's quarter value.
    EXPECT_EQ(pointValues(chart(w, "Kurvex2")), quarters({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(pointValues(chart(w, "Kurvex1")), quarters({4, 12, 20, 38, 56, 88}));
}

// Typing a heading plots the record the command line's --plot finds by it.
TEST(DataTableWindow, TypedGroupPlotsTheGroupNumbers)
{
    DataTableHarness h(fixtureWithNewRecords());
    DataTableWindow& w = h.click(12);
    control<TabStrip>(w, "SSTab1").setCurrentIndex(1);
    QLineEdit* edit = control<QComboBox>(w, "Combo1").lineEdit();
    edit->clear();
    // Only key clicks are sent and no Plot! press follows, so the plot comes from the typing
    // itself.
    QTest::keyClicks(edit, QStringLiteral("Group"));
    // Six group-2 elements, each with a Group value of 2.
    EXPECT_EQ(pointValues(chart(w, "Kurvex1")), std::vector<float>(6, 2.0f));
    const QString list = label(w, "Label5").text();
    // Label5 names the plotted record in its first line.
    EXPECT_TRUE(list.startsWith(QStringLiteral("Group data for Group\n"))) << list.toStdString();
}

// Expected texts of the four labels and the period code for one clicked element.
struct ElementCase {
    int n;
    const char* label1;
    const char* name;
    const char* period;
    const char* group;
    int periodCode;
};

TEST(DataTableWindow, LabelsNameTheElementItsPeriodAndItsGroup)
{
    const ElementCase cases[] = {
        {1, "Hydrogen, 1", "Hydrogen", "Periods 1 and 2", "Group 1", 1},
        {8, "Oxygen, 8", "Oxygen", "Periods 1 and 2", "Group 16", 2},
        {12, "Magnesium, 12", "Magnesium", "Period 3", "Group 2", 3},
        {26, "Iron, 26", "Iron", "Period 4", "Group 8", 4},
        {47, "Silver, 47", "Silver", "Period 5", "Group 11", 5},
        {80, "Mercury, 80", "Mercury", "Period 6", "Group 12", 6},
        {109, "Meitnerium, 109", "Meitnerium", "Period 7", "Group 20", 7},
    };
    DataTableHarness h(fixtureElements());
    for (const ElementCase& c : cases) {
        DataTableWindow& w = h.click(c.n);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(label(w, "Label1").text().toStdString(), c.label1);
        EXPECT_EQ(label(w, "Label2").text().toStdString(), c.name);
        EXPECT_EQ(label(w, "Label3").text().toStdString(), c.period);
        EXPECT_EQ(label(w, "Label4").text().toStdString(), c.group);
        // Oxygen shares the label "Periods 1 and 2" with hydrogen but gets period code 2, so the
        // code tells those periods apart where the label does not.
        EXPECT_EQ(h.m.PeriodCode, c.periodCode);
    }
    // One window throughout; the periodic table stays usable.
    EXPECT_EQ(h.window(), &h.click(2));
    // The periodic table window, found by its form name, must still be shown after all those
    // clicks.
    ASSERT_NE(findWindow("Form2"), nullptr);
    EXPECT_TRUE(findWindow("Form2")->isVisible());
}

TEST(DataTableWindow, DesignInTwips)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(1);
    auto& tabs = control<TabStrip>(w, "SSTab1");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Data Table"));
    // The window width must convert to exactly 6135 twips, with no one-pixel tolerance as in
    // expectPlaced.
    EXPECT_EQ(w.width() * kTwipsPerPixel, 6135);
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Element Properties"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Group and Periodic Properties"));
    EXPECT_EQ(tabs.currentIndex(), 0);
    // Each position is relative to the widget's parent, so labels and charts inside the picture
    // areas start near 0.
    expectPlaced(&tabs, 120, 120, 5895, 5415);
    expectPlaced(&label(w, "Label1"), 120, 480, 5535, 615);
    expectPlaced(&control<FlexGrid>(w, "Fg1"), 240, 960, 5415, 4215);
    expectPlaced(&control<QComboBox>(w, "Combo1"), 120, 1200, 3135, 315);
    expectPlaced(&control<QPushButton>(w, "Command2"), 3480, 1080, 735, 495);
    expectPlaced(&control<QPushButton>(w, "Command3"), 4320, 1080, 1095, 495);
    QWidget& groupArea = control<QWidget>(w, "Picture2");
    QWidget& periodArea = control<QWidget>(w, "Picture1");
    expectPlaced(&groupArea, 120, 1680, 1935, 3615);
    expectPlaced(&periodArea, 2160, 1680, 3615, 3615);
    // The lists end where their captions begin, so that no caption covers list text.
    expectPlaced(&label(w, "Label5"), 0, 0, 1815, 3360);
    expectPlaced(&label(w, "Label6"), 0, 0, 3375, 3360);
    expectPlaced(&label(w, "Label4"), 0, 3360, 975, 255);
    expectPlaced(&label(w, "Label3"), 0, 3360, 1695, 255);
    // Kurvex1 sits alone in the group area, while the three period charts share one rectangle in
    // the period area, stacked on each other.
    expectPlaced(chart(w, "Kurvex1").container(), 120, 240, 1695, 3015);
    for (const char* name : {"Kurvex2", "Kurvex3", "Kurvex4"}) {
        SCOPED_TRACE(name);
        expectPlaced(chart(w, name).container(), 120, 120, 3375, 3015);
        EXPECT_EQ(chart(w, name).container()->parentWidget(), &periodArea);
    }
    EXPECT_EQ(chart(w, "Kurvex1").container()->parentWidget(), &groupArea);
    EXPECT_EQ(label(w, "Label1").font().family(),
              installedFamily(QStringLiteral("Times New Roman")));
    EXPECT_DOUBLE_EQ(label(w, "Label2").font().pointSizeF(), 24.0);
    // List colours: pale red for the period list, pale blue for the group list and navy for
    // Label1.
    EXPECT_EQ(label(w, "Label6").palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(label(w, "Label5").palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(label(w, "Label1").palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    // Until the first Plot!: the instructions and a request for data beneath the period
    // charts, a freeware notice beneath the group chart.
    const QString instructions = label(w, "Label6").text();
    // Only key phrases are checked, not the whole wording.
    for (const char* words : {"drop-down list", "Plot!", "missing or better"})
        EXPECT_TRUE(instructions.contains(QLatin1String(words))) << words;
    EXPECT_TRUE(label(w, "Label5").text().contains(QStringLiteral("freeware")));
    EXPECT_FALSE(instructions.contains(QStringLiteral("freeware")));
}

TEST(DataTableWindow, ChartsAreRestoredFromTheirSavedSettingsAndFollowTheirSize)
{
    DataTableHarness h(fixtureElements());
    DataTableWindow& w = h.click(1);
    for (const char* name : {"Kurvex1", "Kurvex2", "Kurvex3", "Kurvex4"}) {
        SCOPED_TRACE(name);
        HostedChart& c = chart(w, name);
        EXPECT_EQ(points(c), 3);
        // Every chart starts with three points of value 50 before any plot.
        EXPECT_EQ(pointValues(c), (std::vector<float>{50, 50, 50}));
        // Point 1 hidden by the restore, no markers on the others.
        EXPECT_EQ(pointSizes(c), (std::vector<float>{0.01f, 0, 0}));
        EXPECT_EQ(c.settings().value("Points").i2, 3);
        EXPECT_EQ(c.settings().value("DEFPOINTSHAPE").i4, 3);
        EXPECT_TRUE(c.site().dirty());  // the restore's own Points put told the site
    }
    HostedChart& period = chart(w, "Kurvex2");
    // The first extent, 3375 by 3015, is the chart container's design size in twips checked in the
    // design test.
    EXPECT_EQ(extent(period), std::make_pair(3375, 3015));
    EXPECT_EQ(period.settings().value("_extentx").i4, 3375);  // the host's own entries
    EXPECT_EQ(chart(w, "Kurvex1").settings().value("_extenty").i4, 3015);
    control<TabStrip>(w, "SSTab1")
        .setCurrentIndex(1);  // a hidden widget hears of its size only when shown
    // 100 by 80 pixels becomes 1500 by 1200 in the extent, 15 twips per pixel.
    period.container()->resize(100, 80);
    EXPECT_EQ(extent(period), std::make_pair(1500, 1200));
}

TEST(DataTableWindow, WithoutElementDataTheWindowStillOpensWithNothingToPlot)
{
    QTemporaryDir dir;
    const QString empty = QDir(dir.path()).filePath(QStringLiteral("elements.dat"));
    // The unnamed QFile creates the zero-byte file and closes it at once.
    QFile(empty).open(QIODevice::WriteOnly);
    DataTableHarness h(empty);
    // Exactly one report comes from loading the empty file.
    ASSERT_EQ(h.loadReport.size(), 1u);  // the periodic table's own report of the load
    DataTableWindow& w = h.click(12);
    // Only the header row remains.
    EXPECT_EQ(control<FlexGrid>(w, "Fg1").rows(), 1);
    EXPECT_EQ(control<QComboBox>(w, "Combo1").count(), 0) << "no property to offer";
    // With no name to show, Label1 keeps the comma and the atomic number.
    EXPECT_EQ(label(w, "Label1").text(), QStringLiteral(", 12"));
    control<QPushButton>(w, "Command2").click();
    // Plot! with nothing selected records one message instead of plotting.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].text,
              QStringLiteral("Pick a property from the list, then press Plot!"));
    // The period chart keeps its three restored points, and no chart call fails.
    EXPECT_EQ(points(chart(w, "Kurvex2")), 3);
    for (const char* name : {"Kurvex1", "Kurvex2", "Kurvex3", "Kurvex4"})
        EXPECT_EQ(chart(w, name).failedCalls(), 0) << name;
}

TEST(DataTableWindow, QuitEndsTheProgram)
{
    DataTableHarness h(fixtureElements());
    control<QPushButton>(h.click(1), "Command3").click();
    // The harness counts quit requests, and one click must give exactly one.
    EXPECT_EQ(h.quits, 1);
}

}  // namespace
}  // namespace titrava::testing
