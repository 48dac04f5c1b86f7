// The Formula Mass window: computing as the pupil types, errors, and the molar mass handed
// to the solution calculators.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace titrava::testing {
namespace {

// An element table with the masses (record 0) and names (record 1) of a few elements.
QByteArray elementTable(const std::map<int, std::pair<const char*, const char*>>& elements)
{
    QByteArray masses = "}\r\nAtomic mass\r\n";
    QByteArray names = "}\r\nName\r\n";
    for (int n = 1; n <= 118; ++n) {
        const auto found = elements.find(n);
        masses +=
            (found != elements.end() ? QByteArray(found->second.first) : QByteArray()) + "\r\n";
        names +=
            (found != elements.end() ? QByteArray(found->second.second) : QByteArray()) + "\r\n";
    }
    return masses + names;
}

const QByteArray kElements = elementTable({{1, {"1.008", "Hydrogen"}},
                                           {8, {"15.999", "Oxygen"}},
                                           {11, {"22.990", "Sodium"}},
                                           {16, {"32.06", "Sulfur"}},
                                           {17, {"35.45", "Chlorine"}},
                                           {29, {"63.546", "Copper"}}});

class FormulaMass : public ::testing::Test {
protected:
    void SetUp() override
    {
        storeSetting(QStringLiteral("0"));
        h.writeFile(QStringLiteral("elements.dat"), kElements);
        h.start();
    }
    QWidget& open()
    {
        control<QAction>(h.mainWindow(), "mnuFormulaMass").trigger();
        QWidget* window = findWindow("frmFormulaMass");
        if (window == nullptr)
            throw std::runtime_error("the formula mass window does not exist");
        return *window;
    }
    void type(QWidget& window, const QString& text)
    {
        QLineEdit& field = control<QLineEdit>(window, "txtFormula");
        field.clear();
        QTest::keyClicks(&field, text);
    }
    QString text(QWidget& window, const char* label)
    {
        return control<QLabel>(window, label).text();
    }
    QTableWidget& table(QWidget& window) { return control<QTableWidget>(window, "grdComposition"); }
    QStringList row(QWidget& window, int r)
    {
        QStringList cells;
        for (int c = 0; c < table(window).columnCount(); ++c)
            cells.append(table(window).item(r, c)->text());
        return cells;
    }

    ProgramHarness h;
};

TEST_F(FormulaMass, AHydrateAsTypedGivesTheMassAndTheTableSummingToAHundred)
{
    QWidget& window = open();
    type(window, QStringLiteral("CuSO4.5H2O"));
    EXPECT_EQ(text(window, "lblFormula"), QStringLiteral("CuSO₄·5H₂O"));
    EXPECT_EQ(text(window, "lblMolarMass"), QStringLiteral("249.68 g/mol"));
    EXPECT_TRUE(text(window, "lblError").isEmpty());
    ASSERT_EQ(table(window).rowCount(), 4);
    EXPECT_EQ(row(window, 0), (QStringList{"Cu", "Copper", "1", "63.546", "63.546", "25.5"}));
    EXPECT_EQ(row(window, 1), (QStringList{"S", "Sulfur", "1", "32.06", "32.06", "12.8"}));
    EXPECT_EQ(row(window, 2), (QStringList{"O", "Oxygen", "9", "15.999", "143.991", "57.7"}));
    EXPECT_EQ(row(window, 3), (QStringList{"H", "Hydrogen", "10", "1.008", "10.080", "4.0"}));
    double percent = 0.0;
    for (int r = 0; r < 4; ++r)
        percent += table(window).item(r, 5)->text().toDouble();
    EXPECT_NEAR(percent, 100.0, 1e-9);

    // Opened again: the same window, brought to the front with what it showed.
    EXPECT_EQ(&open(), &window);
    EXPECT_EQ(text(window, "lblMolarMass"), QStringLiteral("249.68 g/mol"));
}

// The program reads the element table for this window itself; the periodic table window is not
// made to get it, and opening that window later reads nothing again.
TEST_F(FormulaMass, OpensWithTheTableButWithoutThePeriodicTable)
{
    QWidget& window = open();
    EXPECT_EQ(findWindow("Form2"), nullptr);
    const std::size_t told = h.messages.shown.size();  // the small table's gaps, told once
    type(window, QStringLiteral("NaCl"));
    EXPECT_EQ(text(window, "lblMolarMass"), QStringLiteral("58.44 g/mol"));

    QFile::remove(h.dir() + QStringLiteral("/elements.dat"));
    control<QPushButton>(h.mainWindow(), "Command3").click();  // "Elements"
    ASSERT_NE(findWindow("Form2"), nullptr);
    EXPECT_EQ(h.m.DatabaseLoadCount, 1);
    EXPECT_EQ(h.messages.shown.size(), told) << "nothing read again, so nothing told again";
}

struct ErrorCase {
    const char* name;
    const char* formula;
    int column;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class FormulaMassErrors : public FormulaMass, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FormulaMassErrors, ClearTheResultAndPointAtThePlace)
{
    const ErrorCase& c = GetParam();
    QWidget& window = open();
    type(window, QStringLiteral("NaCl"));
    ASSERT_EQ(table(window).rowCount(), 2);
    QLineEdit& field = control<QLineEdit>(window, "txtFormula");
    field.clear();
    QTest::keyClicks(&field, QString::fromUtf8(c.formula));

    // Never an old answer under an error.
    EXPECT_TRUE(text(window, "lblFormula").isEmpty());
    EXPECT_TRUE(text(window, "lblMolarMass").isEmpty());
    EXPECT_EQ(table(window).rowCount(), 0);
    EXPECT_TRUE(text(window, "lblError").startsWith(QStringLiteral("column %1: ").arg(c.column)))
        << text(window, "lblError").toStdString();
    EXPECT_FALSE(control<QPushButton>(window, "cmdUseMolarMass").isEnabled());
    // Typing goes on where it was; Enter takes the cursor to the fault.
    EXPECT_EQ(field.cursorPosition(), field.text().size());
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.cursorPosition(), c.column - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaMassErrors,
                         ::testing::Values(ErrorCase{"small_letter", "NaClq", 5},
                                           ErrorCase{"unknown_symbol", "NaQ2", 3},
                                           ErrorCase{"element_without_mass", "NaXe2", 3},
                                           ErrorCase{"no_mass_in_the_table", "NaCl·5H2O·C", 11},
                                           ErrorCase{"unclosed_bracket", "Na(Cl", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaMass, APasteTooLongForTheFieldIsToldNotWeighedCut)
{
    QWidget& window = open();
    QLineEdit& field = control<QLineEdit>(window, "txtFormula");
    // Cut anywhere, the formula would still read: only the message tells it was cut.
    QGuiApplication::clipboard()->setText(QStringLiteral("H2O").repeated(20000));
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(field.text().size(), field.maxLength());
    EXPECT_TRUE(text(window, "lblMolarMass").isEmpty());
    EXPECT_EQ(table(window).rowCount(), 0);
    const QLabel& error = control<QLabel>(window, "lblError");
    EXPECT_EQ(error.text(), QStringLiteral("The paste was cut at %1 characters, so it is not used.")
                                .arg(QLocale().toString(32767)));
    // Whole within the label, which ends at the window's edge.
    EXPECT_LE(error.fontMetrics().horizontalAdvance(error.text()), error.contentsRect().width());
    // One character short of the limit is weighed as typed.
    field.setText(QStringLiteral("H2O").repeated(10922));
    EXPECT_TRUE(text(window, "lblError").isEmpty());
    EXPECT_FALSE(text(window, "lblMolarMass").isEmpty());
}

TEST_F(FormulaMass, AnErrorShowsInvisibleCharactersEscaped)
{
    QWidget& window = open();
    control<QLineEdit>(window, "txtFormula").setText(QStringLiteral("Na\u200bCl\u202eO"));
    EXPECT_TRUE(text(window, "lblError").contains(QStringLiteral("\\u{200b}")))
        << text(window, "lblError").toStdString();
    EXPECT_FALSE(text(window, "lblError").contains(QChar(0x200b)));
}

TEST_F(FormulaMass, AnEmptiedFieldShowsNothingAndNoError)
{
    QWidget& window = open();
    type(window, QStringLiteral("H2O"));
    control<QLineEdit>(window, "txtFormula").clear();
    EXPECT_TRUE(text(window, "lblMolarMass").isEmpty());
    EXPECT_TRUE(text(window, "lblError").isEmpty());
    EXPECT_EQ(table(window).rowCount(), 0);
}

TEST_F(FormulaMass, TheButtonFillsBothMolarMassFieldsInTheRegionsFormAndCopiesAreText)
{
    const RegionalFormat german(QLocale(QLocale::German, QLocale::Germany));
    QWidget& window = open();
    type(window, QStringLiteral("NaCl"));
    EXPECT_EQ(text(window, "lblMolarMass"), QStringLiteral("58,44 g/mol"));
    control<QPushButton>(window, "cmdUseMolarMass").click();
    EXPECT_EQ(control<QLineEdit>(h.mainWindow(), "Text1").text(), QStringLiteral("58,44"));
    EXPECT_EQ(control<QLineEdit>(h.mainWindow(), "Text4").text(), QStringLiteral("58,44"));

    control<QPushButton>(window, "cmdCopyResult").click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Molar mass of NaCl: 58,44 g/mol"));
    control<QPushButton>(window, "cmdCopyTable").click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0],
              QStringLiteral("Symbol\tName\tAtoms\tAtomic mass\tMass in formula\t% by mass"));
    EXPECT_EQ(lines[1], QStringLiteral("Na\tSodium\t1\t22,990\t22,990\t39,3"));
}

}  // namespace
}  // namespace titrava::testing
