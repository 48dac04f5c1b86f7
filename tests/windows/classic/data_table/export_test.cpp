// Keeping and sharing a plot: the plot areas' context menu, its shortcuts, the CSV, PNG and
// SVG files it saves, the folder it remembers, and a failed write.
#include "csv_reader.h"
#include "fixtures.h"
#include <titrava/testing/data_table_harness.h>

#include <windows/common/tab_strip.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

const QString kElectronegativity = QStringLiteral("Electronegativity /Pauling");  // n / 10
const QString kPlotData = QStringLiteral("The plotted data (*.csv)");
const QString kTable = QStringLiteral("The whole element table (*.csv)");

// Right-clicks the area and, while its menu is open, runs `inMenu` on it; then closes it.
void withMenu(DataTableWindow& w, const char* area, const std::function<void(QMenu&)>& inMenu)
{
    QWidget& picture = control<QWidget>(w, QString::fromLatin1(area));
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        opened = true;
        inMenu(*menu);
        menu->close();
    });
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, picture.mapToGlobal(at));
    QApplication::sendEvent(&picture, &event);
    EXPECT_TRUE(opened) << area;
}

void choose(QMenu& menu, const char* action)
{
    for (QAction* a : menu.actions())
        if (a->objectName() == QLatin1String(action))
            return a->trigger();
    ADD_FAILURE() << "no action " << action;
}

std::string read(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

class PlotExport : public ::testing::Test {
protected:
    PlotExport() : h(fixtureElements()), w(h.click(12))  // period 3: 10 to 19; group 2
    {
        h.plot(kElectronegativity);
    }
    // The next save answers with this file of the test's folder, chosen with `filter`.
    QString answer(const QString& name, const QString& filter = {})
    {
        h.saveFiles.answer = out.filePath(name);
        h.saveFiles.filter = filter;
        return h.saveFiles.answer;
    }

    DataTableHarness h;
    DataTableWindow& w;
    QTemporaryDir out;
};

TEST_F(PlotExport, MenuOffersTheActionsWithTheirShortcuts)
{
    withMenu(w, "Picture1", [](QMenu& menu) {
        EXPECT_EQ(menu.objectName(), QStringLiteral("PlotMenu"));
        QStringList names, keys;
        for (QAction* a : menu.actions()) {
            names << a->objectName();
            keys << a->shortcut().toString();
        }
        EXPECT_EQ(names, (QStringList{"CopyImage", "SaveImage", "SaveData", "PrintPlot"}));
        EXPECT_EQ(keys, (QStringList{"Ctrl+C", "", "Ctrl+S", "Ctrl+P"}));
    });
}

// Each area saves its own series, named by its caption, with a readable default name.
TEST_F(PlotExport, SaveDataWritesTheAreasSeries)
{
    const struct {
        const char* area;
        const char* name;
        std::string heading;
        std::vector<std::string> firstRow;
        std::size_t points;
    } cases[] = {
        {"Picture1",
         "period-3-electronegativity.csv",
         "Electronegativity /Pauling (Period 3)",
         {"1", "10", "Ne", "Neon", "1", ""},
         10},
        {"Picture2",
         "group-2-electronegativity.csv",
         "Electronegativity /Pauling (Group 2)",
         {"1", "4", "Be", "Beryllium", "0.4", ""},
         6},
    };
    for (const auto& c : cases) {
        const QString file = answer(QString::fromLatin1(c.area) + ".csv", kPlotData);
        withMenu(w, c.area, [](QMenu& menu) { choose(menu, "SaveData"); });
        EXPECT_TRUE(h.saveFiles.suggested.endsWith(QLatin1String(c.name)))
            << h.saveFiles.suggested.toStdString();
        EXPECT_EQ(h.saveFiles.filters, (QStringList{kPlotData, kTable}));
        const CsvRows rows = ParseCsv(read(file));
        ASSERT_EQ(rows.size(), 1 + c.points) << c.area;
        EXPECT_EQ(rows[0][4], c.heading);
        EXPECT_EQ(rows[1], c.firstRow) << c.area;
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(PlotExport, SaveDataOffersTheWholeTable)
{
    const QString file = answer(QStringLiteral("table"), kTable);
    withMenu(w, "Picture1", [](QMenu& menu) { choose(menu, "SaveData"); });
    const CsvRows rows = ParseCsv(read(file + ".csv"));  // the suffix is added
    ASSERT_EQ(rows.size(), 119u);
    EXPECT_EQ(rows[12][0], "12");
}

// Either area's menu saves the picture of both plots, named after the element and property.
TEST_F(PlotExport, ImagesShowBothAreasUnderATitleAtTwiceTheirSize)
{
    const QString png = answer(QStringLiteral("plots.png"));
    withMenu(w, "Picture2", [](QMenu& menu) { choose(menu, "SaveImage"); });
    EXPECT_TRUE(h.saveFiles.suggested.endsWith(QLatin1String("magnesium-electronegativity.png")))
        << h.saveFiles.suggested.toStdString();
    const QImage image(png);
    const QSize group = control<QWidget>(w, "Picture2").size();
    const QSize period = control<QWidget>(w, "Picture1").size();
    // Both areas side by side (7 pixels apart), and a title line above them.
    EXPECT_EQ(image.width(), 2 * (group.width() + 7 + period.width()));
    EXPECT_GT(image.height(), 2 * (period.height() + 10));

    const QString svg = answer(QStringLiteral("plots"), QStringLiteral("SVG image (*.svg)"));
    withMenu(w, "Picture1", [](QMenu& menu) { choose(menu, "SaveImage"); });
    const std::string bytes = read(svg + ".svg");
    EXPECT_NE(bytes.find("<svg"), std::string::npos);
    EXPECT_NE(bytes.find("<polyline"), std::string::npos);
    EXPECT_NE(bytes.find(">Magnesium: Electronegativity"), std::string::npos);
}

TEST_F(PlotExport, TheNextSaveStartsInTheLastFolder)
{
    answer(QStringLiteral("first.csv"), kPlotData);
    withMenu(w, "Picture1", [](QMenu& menu) { choose(menu, "SaveData"); });
    h.saveFiles.answer.clear();  // cancelled: nothing written, nothing remembered
    withMenu(w, "Picture2", [](QMenu& menu) { choose(menu, "SaveData"); });
    EXPECT_EQ(QFileInfo(h.saveFiles.suggested).absolutePath(), out.path());
}

TEST_F(PlotExport, AFailedWriteIsToldAndKeepsNoFile)
{
    const QString file = answer(QStringLiteral("absent/plot.csv"), kPlotData);
    withMenu(w, "Picture1", [](QMenu& menu) { choose(menu, "SaveData"); });
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(h.messages.shown[0].text.contains(QStringLiteral("Cannot write")));
    EXPECT_TRUE(h.messages.shown[0].text.contains(QStringLiteral("absent/plot.csv")));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PlotExport, CtrlSSavesWhileThePlotsPageShows)
{
    const QString file = answer(QStringLiteral("keys.csv"), kPlotData);
    control<TabStrip>(w, "SSTab1").setCurrentIndex(1);
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    const CsvRows rows = ParseCsv(read(file));
    ASSERT_EQ(rows.size(), 11u);  // the period plot: the pointer is not over the group's
    EXPECT_EQ(rows[0][4], "Electronegativity /Pauling (Period 3)");
}

// Mercury's period list is longer than its room and scrolled to its end on the screen; the
// picture shows it whole all the same, with the group's, under the title line.
class PlotPicture : public ::testing::Test {
protected:
    PlotPicture() : h(fixtureElements()), w(h.click(80))  // period 6: 32 points
    {
        control<TabStrip>(w, "SSTab1").setCurrentIndex(1);
        h.plot(kElectronegativity);
        auto& bar = *control<QWidget>(w, "Picture1").findChild<QScrollBar*>();
        bar.setValue(bar.maximum());
    }

    DataTableHarness h;
    DataTableWindow& w;
    QTemporaryDir out;
};

TEST_F(PlotPicture, HoldsTheTitleAndEveryLineOfBothLists)
{
    const QString file = out.filePath(QStringLiteral("hg.svg"));
    ASSERT_TRUE(w.writePlotImage(file).isEmpty());
    // The picture's texts in order.
    QStringList texts;
    QXmlStreamReader svg(QByteArray::fromStdString(read(file)));
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
            texts << svg.readElementText();
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    // A line may wrap anywhere, even after a slash: spaces are left out of the comparison.
    const auto unspaced = [](QString text) { return text.remove(QLatin1Char(' ')); };
    const QString all = unspaced(texts.join(QString()));
    EXPECT_TRUE(all.startsWith(unspaced(
        QStringLiteral("Mercury: Electronegativity /Pauling, Group 12, Period 6Group data"))))
        << all.left(80).toStdString();
    int lines = 0;
    for (const char* list : {"Label5", "Label6"}) {
        for (const QString& line : control<QLabel>(w, QString::fromLatin1(list))
                                       .text()
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            EXPECT_TRUE(all.contains(unspaced(line))) << list << ": " << line.toStdString();
            ++lines;
        }
    }
    EXPECT_GT(lines, 32 + 4);  // mercury's period and group, each with its three head lines
}

// A4 and Letter: one page, lines and text as vectors, small enough to mail to a class.
TEST_F(PlotPicture, PrintsOnOnePageOfVectors)
{
    const struct {
        QPageSize::PageSizeId size;
        const char* mediaBox;
    } pages[] = {{QPageSize::A4, "/MediaBox [0 0 595.000000 842.000000]"},
                 {QPageSize::Letter, "/MediaBox [0 0 612.000000 792.000000]"}};
    for (const auto& page : pages) {
        const QString file = out.filePath(QStringLiteral("print-%1.pdf").arg(int(page.size)));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(page.size));
            w.printPlots(printer);
        }
        const std::string pdf = read(file);
        EXPECT_LT(pdf.size(), 200u * 1024u) << page.mediaBox;
        EXPECT_NE(pdf.find(page.mediaBox), std::string::npos) << page.mediaBox;
        EXPECT_NE(pdf.find("/FontFile2"), std::string::npos) << "text as text";
        EXPECT_EQ(pdf.find("/MediaBox", pdf.find("/MediaBox") + 1), std::string::npos)
            << "one page";
        EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos) << "no raster";
    }
}

}  // namespace
}  // namespace titrava::testing
