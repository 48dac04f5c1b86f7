// The Element Explorer's table of all elements: sorted by any column with numbers as numbers and
// missing values last either way, filtered by the search, columns and units chosen, copied and
// saved as CSV.
#include "csv_reader.h"
#include "explorer_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace titrava::testing {
namespace {

class ExplorerGrid : public Explorer {
protected:
    QTableView& grid(QWidget& window)
    {
        QTableView& table = Explorer::grid(window);
        control<QTabWidget>(window, "tabExplorer").setCurrentIndex(1);
        return table;
    }
    static int column(QTableView& grid, const QString& title)
    {
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            if (grid.model()->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        throw std::runtime_error("no column " + title.toStdString());
    }
    static QStringList columnTexts(QTableView& grid, int c)
    {
        QStringList texts;
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            texts.append(grid.model()->index(r, c).data().toString());
        return texts;
    }
    static QStringList symbols(QTableView& grid) { return columnTexts(grid, 1); }
};

TEST_F(ExplorerGrid, SortsNumbersAsNumbersWithMissingValuesLastEitherWay)
{
    QWidget& window = open();
    QTableView& table = grid(window);
    ASSERT_EQ(table.model()->rowCount(), 118);
    EXPECT_EQ(symbols(table).first(), QStringLiteral("H"));
    const int melting = column(table, QStringLiteral("Melting point (K)"));
    table.horizontalHeader()->setSortIndicator(melting, Qt::AscendingOrder);
    // Helium (0.95 K under pressure), hydrogen 14.01 K, neon 24.56 K: as numbers, where texts
    // would put "1000" (barium) before "14.01".
    QStringList sorted = symbols(table);
    EXPECT_EQ(sorted.mid(0, 3), (QStringList{"He", "H", "Ne"}));
    EXPECT_EQ(sorted.at(sorted.indexOf("Ba") - 1), QStringLiteral("Ra")) << "973 K, then 1000 K";
    const QStringList values = columnTexts(table, melting);
    const int firstGap = static_cast<int>(values.indexOf(QString()));
    ASSERT_GT(firstGap, 0);
    for (int r = firstGap; r < values.size(); ++r)
        EXPECT_TRUE(values[r].isEmpty()) << "a value after the gaps, row " << r;
    EXPECT_EQ(sorted.at(firstGap - 1), QStringLiteral("C")) << "carbon, 3800 K, the highest";

    table.horizontalHeader()->setSortIndicator(melting, Qt::DescendingOrder);
    sorted = symbols(table);
    EXPECT_EQ(sorted.mid(0, 3), (QStringList{"C", "W", "Re"}));
    EXPECT_TRUE(columnTexts(table, melting).last().isEmpty()) << "gaps last descending too";
    EXPECT_EQ(sorted.at(firstGap - 1), QStringLiteral("He"));

    // The keyboard's controls follow the header, and sort as it does.
    EXPECT_EQ(control<QComboBox>(window, "cboSortBy").currentText(),
              QStringLiteral("Melting point (K)"));
    EXPECT_TRUE(control<QCheckBox>(window, "chkDescending").isChecked());
    auto& sortBy = control<QComboBox>(window, "cboSortBy");
    sortBy.setCurrentIndex(sortBy.findText(QStringLiteral("Name")));
    control<QCheckBox>(window, "chkDescending").setChecked(false);
    EXPECT_EQ(symbols(table).mid(0, 2), (QStringList{"Ac", "Al"})) << "actinium, aluminium";
    EXPECT_EQ(table.horizontalHeader()->sortIndicatorSection(), column(table, "Name"));
}

TEST_F(ExplorerGrid, FilteredByTheSearchInTheUnitsChosen)
{
    QWidget& window = open();
    QTableView& table = grid(window);
    control<QLineEdit>(window, "txtSearch").setText(QStringLiteral("gen"));
    EXPECT_EQ(symbols(table), (QStringList{"H", "N", "O", "Rg"}));

    control<QLineEdit>(window, "txtSearch").setText(QStringLiteral("Fe"));
    control<QComboBox>(window, "cboTemperatureUnit").setCurrentIndex(2);  // °F
    control<QComboBox>(window, "cboEnergyUnit").setCurrentIndex(1);       // kJ mol⁻¹
    // CRC Handbook: iron melts at 1538 °C, 2800 °F; its first ionisation energy (NIST,
    // 7.9024681 eV) is 762.5 kJ mol⁻¹.
    ASSERT_EQ(symbols(table).first(), QStringLiteral("Fe"));
    const int melting = column(table, QString::fromUtf8("Melting point (°F)"));
    EXPECT_EQ(table.model()->index(0, melting).data().toString(), QStringLiteral("2800"));
    const int energy = column(table, QString::fromUtf8("1st ionisation energy (kJ mol⁻¹)"));
    EXPECT_EQ(table.model()->index(0, energy).data().toString(), QStringLiteral("762.472"));
    EXPECT_EQ(control<QComboBox>(window, "cboSortBy").itemText(melting),
              QString::fromUtf8("Melting point (°F)"));
}

TEST_F(ExplorerGrid, CopiesAndSavesTheColumnsShownAsCsv)
{
    QWidget& window = open();
    QTableView& table = grid(window);
    control<QLineEdit>(window, "txtSearch").setText(QStringLiteral("mercury"));
    // Every column but the symbol, the name and the melting point hidden, as a user does in the
    // columns menu.
    for (QAction* shown : control<QMenu>(window, "mnuColumns").actions()) {
        const QString title = shown->text();
        shown->setChecked(title == QStringLiteral("Symbol") || title == QStringLiteral("Name") ||
                          title == QStringLiteral("Melting point (K)"));
    }
    EXPECT_TRUE(table.isColumnHidden(0));
    // The name dragged before the symbol.
    table.horizontalHeader()->moveSection(2, 1);
    const CsvRows expected = {{"Name", "Symbol", "Melting point (K)"}, {"Mercury", "Hg", "234.32"}};

    control<QPushButton>(window, "cmdCopyTable").click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(ParseCsv(copied->data(QStringLiteral("text/csv")).toStdString()), expected);
    EXPECT_EQ(ParseCsv(copied->text().toStdString()), expected);

    QTemporaryDir folder;
    h.saveFiles.answer = folder.filePath(QStringLiteral("mercury"));
    control<QPushButton>(window, "cmdSaveCsv").click();
    QFile saved(folder.filePath(QStringLiteral("mercury.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(ParseCsv(saved.readAll().toStdString()), expected);
    EXPECT_TRUE(h.messages.shown.empty());

    // A folder that cannot be written to is told, and nothing is lost.
    h.saveFiles.answer = folder.filePath(QStringLiteral("absent/mercury.csv"));
    control<QPushButton>(window, "cmdSaveCsv").click();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(h.messages.shown.front().text.contains(QStringLiteral("absent")));
}

}  // namespace
}  // namespace titrava::testing
