// The data table window: its design, the property grid, the property list, the labels that
// name the element, its period and its group, and the charts as the window hosts them.
#include "harness.h"
#include <titrava/windows/flex_grid.h>
#include <titrava/windows/tab_strip.h>
#include <titrava/windows/twips.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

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
    EXPECT_NEAR(r.x(), x, kTwipsPerPixel) << w->objectName().toStdString();
    EXPECT_NEAR(r.y(), y, kTwipsPerPixel);
    EXPECT_NEAR(r.width(), width, kTwipsPerPixel);
    EXPECT_NEAR(r.height(), height, kTwipsPerPixel);
}

TEST(DataTableWindow, GridListsRecordsTwoToTheGroupNumbersThenOneEmptyRow)
{
    Form3Harness h;
    Form3& w = h.click(12);
    ASSERT_EQ(h.m.RecordCount, 25);
    FlexGrid& grid = *w.ui.Fg1;
    ASSERT_EQ(grid.rows(), 25);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Property"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Value"));
    EXPECT_EQ(grid.colAlignment(0), Qt::AlignLeft);
    EXPECT_EQ(grid.colAlignment(1), Qt::AlignRight);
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
    EXPECT_EQ(grid.rows(), 25);
    EXPECT_EQ(grid.textMatrix(3, 1), QStringLiteral("n/a"));
    h.click(13);
    EXPECT_EQ(grid.textMatrix(3, 1), QString());
}

TEST(DataTableWindow, PropertyListHoldsTheTwentyOneHeadingsAndThePrompt)
{
    Form3Harness h;
    Form3& w = h.click(1);
    QComboBox& list = *w.ui.Combo1;
    ASSERT_EQ(list.count(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(list.itemText(i).toStdString(), h.m.ElementTable.text(3 + i, 0)) << i;
    EXPECT_EQ(list.currentText(), QStringLiteral("Select Property to Graph"));
    EXPECT_TRUE(list.isEditable());
}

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
    Form3Harness h;
    for (const ElementCase& c : cases) {
        Form3& w = h.click(c.n);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(h.m.SelectedElement, c.n);
        EXPECT_EQ(w.ui.Label1->text().toStdString(), c.label1);
        EXPECT_EQ(w.ui.Label2->text().toStdString(), c.name);
        EXPECT_EQ(w.ui.Label3->text().toStdString(), c.period);
        EXPECT_EQ(w.ui.Label4->text().toStdString(), c.group);
        EXPECT_EQ(h.m.PeriodCode, c.periodCode);
    }
    // One window throughout; the periodic table stays usable.
    EXPECT_EQ(h.window(), &h.click(2));
    EXPECT_TRUE(h.program->existingForm2()->isVisible());
}

TEST(DataTableWindow, DesignInTwips)
{
    Form3Harness h;
    Form3& w = h.click(1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Data Table"));
    EXPECT_EQ(w.width() * kTwipsPerPixel, 6135);
    EXPECT_EQ(w.ui.SSTab1->count(), 2);
    EXPECT_EQ(w.ui.SSTab1->tabText(0), QStringLiteral("Element Properties"));
    EXPECT_EQ(w.ui.SSTab1->tabText(1), QStringLiteral("Group and Periodic Properties"));
    EXPECT_EQ(w.ui.SSTab1->currentIndex(), 0);
    expectPlaced(w.ui.SSTab1, 120, 120, 5895, 5415);
    expectPlaced(w.ui.Label1, 120, 480, 5535, 615);
    expectPlaced(w.ui.Fg1, 240, 960, 5415, 4215);
    expectPlaced(w.ui.Combo1, 120, 1200, 3135, 315);
    expectPlaced(w.ui.Command2, 3480, 1080, 735, 495);
    expectPlaced(w.ui.Command3, 4320, 1080, 1095, 495);
    expectPlaced(w.ui.Picture2, 120, 1680, 1935, 3615);
    expectPlaced(w.ui.Picture1, 2160, 1680, 3615, 3615);
    expectPlaced(w.ui.Label5, 0, 0, 1815, 3615);
    expectPlaced(w.ui.Label6, 0, 0, 3375, 3615);
    expectPlaced(w.ui.Label4, 0, 3360, 975, 255);
    expectPlaced(w.ui.Label3, 0, 3360, 1695, 255);
    ASSERT_NE(w.ui.Kurvex1, nullptr);
    expectPlaced(w.ui.Kurvex1->container(), 120, 240, 1695, 3015);
    for (HostedChart* chart : {w.ui.Kurvex2, w.ui.Kurvex3, w.ui.Kurvex4}) {
        ASSERT_NE(chart, nullptr);
        expectPlaced(chart->container(), 120, 120, 3375, 3015);
        EXPECT_EQ(chart->container()->parentWidget(), w.ui.Picture1);
    }
    EXPECT_EQ(w.ui.Kurvex1->container()->parentWidget(), w.ui.Picture2);
    EXPECT_EQ(w.ui.Label1->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(w.ui.Label2->font().pointSizeF(), 24.0);
    EXPECT_EQ(w.ui.Label6->palette().color(QPalette::WindowText), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(w.ui.Label5->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(w.ui.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(w.ui.Label6->text(), form3InstructionsText());
    EXPECT_EQ(w.ui.Label5->text(), form3FreewareText());
}

TEST(DataTableWindow, ChartsAreRestoredFromTheirSavedSettingsAndFollowTheirSize)
{
    Form3Harness h;
    Form3& w = h.click(1);
    for (HostedChart* chart : {w.ui.Kurvex1, w.ui.Kurvex2, w.ui.Kurvex3, w.ui.Kurvex4}) {
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->points(), 3);
        EXPECT_EQ(pointValues(*chart), (std::vector<float>{50, 50, 50}));
        // Point 1 hidden by the restore, no markers on the others.
        EXPECT_EQ(pointSizes(*chart), (std::vector<float>{0.01f, 0, 0}));
        EXPECT_EQ(chart->settings().value("Points").i2, 3);
        EXPECT_EQ(chart->settings().value("DEFPOINTSHAPE").i4, 3);
        EXPECT_TRUE(chart->site().dirty());  // the restore's own Points put told the site
    }
    EXPECT_EQ(w.ui.Kurvex2->extent(), std::make_pair(3375, 3015));
    EXPECT_EQ(w.ui.Kurvex2->settings().value("_extentx").i4, 3375);  // the host's own entries
    EXPECT_EQ(w.ui.Kurvex1->settings().value("_extenty").i4, 3015);
    w.ui.SSTab1->setCurrentIndex(1);  // a hidden widget hears of its size only when shown
    w.ui.Kurvex2->container()->resize(100, 80);
    EXPECT_EQ(w.ui.Kurvex2->extent(), std::make_pair(1500, 1200));
}

TEST(DataTableWindow, WithoutElementDataTheWindowStillOpensAndPlotsNothing)
{
    QTemporaryDir dir;
    const QString empty = QDir(dir.path()).filePath(QStringLiteral("elements.dat"));
    QFile(empty).open(QIODevice::WriteOnly);
    Form3Harness h(empty);
    ASSERT_EQ(h.messages.shown.size(), 1u);  // the periodic table's own report of the load
    Form3& w = h.click(12);
    EXPECT_EQ(w.ui.Fg1->rows(), 1);
    EXPECT_EQ(w.ui.Combo1->count(), 21);
    EXPECT_EQ(w.ui.Label1->text(), QStringLiteral(", 12"));
    w.ui.Command2->click();
    EXPECT_EQ(w.ui.Kurvex2->points(), 10);
    // Every value is missing: no markers (point 1 reads 0.01 when hidden), no segments.
    EXPECT_EQ(pointSizes(*w.ui.Kurvex2), (std::vector<float>{0.01f, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lineStyles(*w.ui.Kurvex2), std::vector<std::int32_t>(9, 0));
    for (HostedChart* chart : {w.ui.Kurvex1, w.ui.Kurvex2, w.ui.Kurvex3, w.ui.Kurvex4})
        EXPECT_EQ(chart->failedCalls(), 0);
    EXPECT_EQ(h.messages.shown.size(), 1u);
}

TEST(DataTableWindow, QuitEndsTheProgram)
{
    Form3Harness h;
    h.click(1).ui.Command3->click();
    EXPECT_EQ(h.quits, 1);
}

}  // namespace
}  // namespace titrava::testing
