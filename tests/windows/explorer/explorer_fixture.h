#pragma once
// A program with the shipped element table and the Element Explorer opened the user's way,
// and what the tests read back from it: cells by name, their accessible names and their
// pixels as the window draws them.

#include <logic/colours/colour.h>
#include <logic/elements/element_loader.h>
#include <logic/explorer/explorer_colouring.h>
#include <titrava/testing/program_harness.h>
#include <windows/explorer/periodic_table_view.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace titrava::testing {

inline QString shippedFile(const QString& name)
{
    return QStringLiteral(TITRAVA_DATA_DIR "/") + name;
}

class Explorer : public ::testing::Test {
public:
    static PeriodicTableView& table(QWidget& window)
    {
        return control<PeriodicTableView>(window, "tblPeriodic");
    }
    // Element n's cell as assistive technology finds it: a child of the table's interface.
    static QAccessibleInterface& cell(QWidget& window, int n)
    {
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(&table(window))->child(n - 1);
        if (cell == nullptr)
            throw std::runtime_error("no cell " + std::to_string(n));
        return *cell;
    }
    // The element whose cell has the keyboard focus, or 0.
    static int focusedCell(QWidget& window)
    {
        QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(&table(window));
        QAccessibleInterface* focused = cells->focusChild();
        return focused != nullptr && focused->state().focused ? cells->indexOfChild(focused) + 1
                                                              : 0;
    }

protected:
    void SetUp() override
    {
        storeSetting(QStringLiteral("0"));
        h.start();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QWidget& open()
    {
        control<QAction>(h.mainWindow(), "mnuElementExplorer").trigger();
        QApplication::processEvents();  // the window becomes the active one
        QWidget* window = findWindow(QStringLiteral("frmElementExplorer"));
        if (window == nullptr)
            throw std::runtime_error("the Element Explorer did not open");
        return *window;
    }
    // "category", "block", "state" or a heading, as the colour box holds them.
    static void colourBy(QWidget& window, const QString& what)
    {
        auto& box = control<QComboBox>(window, "cboColourBy");
        const int index = box.findData(what);
        if (index < 0)
            throw std::runtime_error("cannot colour by " + what.toStdString());
        box.setCurrentIndex(index);
    }
    // The table of all elements, made when its page first shows; the periodic table shown again.
    static QTableView& grid(QWidget& window)
    {
        auto& tabs = control<QTabWidget>(window, "tabExplorer");
        tabs.setCurrentIndex(1);
        QTableView& table = control<QTableView>(window, "grdElements");
        tabs.setCurrentIndex(0);
        return table;
    }
    static QString accessibleName(QWidget& window, int n)
    {
        return cell(window, n).text(QAccessible::Name);
    }

    ProgramHarness h{{shippedFile(QStringLiteral("elements.dat"))}};
};

// The shipped table as the logic reads it, for the values the cells stand for.
inline const Module1& shippedTable()
{
    static const Module1 table = [] {
        Module1 m;
        const auto path = shippedFile(QStringLiteral("elements.dat")).toStdString();
        if (!loadElementFile(path, m, nullptr, '.'))
            throw std::runtime_error("the shipped table does not load");
        return m;
    }();
    return table;
}

// What one cell looks like on screen, read from its pixels inside the frame a mark may draw.
struct CellLook {
    QRgb fill = 0;       // the colour most of the cell shows
    QRgb hatch = 0;      // the no-value style's lines, when the cell is hatched; else the fill
    QRgb text = 0;       // the pixel that contrasts most with the fill
    int textPixels = 0;  // pixels in the text's colour
    // Pixels that are neither fill, hatch nor text, nor a blend of them: a third colour.
    int strayPixels = 0;
};

CellLook lookOf(const QImage& image, const QRect& cell);

inline Rgb rgbOf(QRgb colour)
{
    return {static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
            static_cast<std::uint8_t>(qBlue(colour))};
}

}  // namespace titrava::testing
