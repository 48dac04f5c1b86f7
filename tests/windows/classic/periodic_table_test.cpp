// The periodic table window: opening it in both modes, the element table load, the
// molar mass road and the clicks in properties mode.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>
#include <windows/classic/periodic_table_window.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace titrava::testing {
namespace {

QPushButton& elementButton(QWidget& table, int n)
{
    return control<QPushButton>(table, QStringLiteral("Command1(%1)").arg(n));
}

// Hears the elements the window says were clicked, which the plots mark.
std::unique_ptr<QSignalSpy> hearSelections(QWidget& table)
{
    return std::make_unique<QSignalSpy>(&dynamic_cast<PeriodicTableWindow&>(table),
                                        &PeriodicTableWindow::elementSelected);
}

std::vector<int> heard(const QSignalSpy& spy)
{
    std::vector<int> elements;
    for (const QList<QVariant>& signal : spy)
        elements.push_back(signal.at(0).toInt());
    return elements;
}

const QString kMassCaption =
    QStringLiteral("Periodic Table - Modern IUPAC - Molar Mass Calculator");
const QString kPropertiesCaption =
    QStringLiteral("Periodic Table - Modern IUPAC - Element Properties");

class PeriodicTable : public ::testing::Test {
protected:
    void SetUp() override { storeSetting(QStringLiteral("0")); }

    QWidget& openMassCalculator()
    {
        mainButton("Command3").click();
        return periodicTable();
    }
    QWidget& periodicTable()
    {
        QWidget* table = findWindow("Form2");
        if (table == nullptr)
            throw std::runtime_error("the periodic table window does not exist");
        return *table;
    }
    MainWindow& main() { return h.mainWindow(); }
    QPushButton& mainButton(const char* name) { return control<QPushButton>(main(), name); }
    QLineEdit& field(const char* name) { return control<QLineEdit>(main(), name); }
    QLabel& label(QWidget& window, const char* name) { return control<QLabel>(window, name); }
    void click(QWidget& table, int n) { elementButton(table, n).click(); }
    bool modeControlsVisible(QWidget& table)
    {
        int visible = 0;
        for (const char* name :
             {"Command2", "Label2", "Label1", "Label3", "Label4", "Command3", "lblFormula"})
            visible += control<QWidget>(table, name).isVisible() ? 1 : 0;
        EXPECT_TRUE(visible == 0 || visible == 7) << visible;
        return visible == 7;
    }
    void expectTotal(const QString& total)
    {
        EXPECT_EQ(label(periodicTable(), "Label4").text(), total);
        EXPECT_EQ(field("Text1").text(), total);
        EXPECT_EQ(field("Text4").text(), total);
    }
    QString status() { return label(main(), "StatusBar1").text(); }

    ProgramHarness h{fixtures()};
};

TEST_F(PeriodicTable, MolarMassRoadFromElementClicksToTheCalculatorFields)
{
    h.start();
    QWidget& table = openMassCalculator();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Periodic Table"));
    EXPECT_EQ(control<QGroupBox>(table, "Frame1").title(), kMassCaption);
    EXPECT_TRUE(modeControlsVisible(table));
    EXPECT_EQ(status(), QStringLiteral("Ready"));
    EXPECT_EQ(h.m.DatabaseLoadCount, 1);

    const auto selected = hearSelections(table);
    click(table, 11);
    click(table, 17);
    EXPECT_EQ(heard(*selected), (std::vector<int>{11, 17}));
    EXPECT_EQ(h.m.SelectedElement, 17) << "the click stores the element it selects";
    EXPECT_EQ(label(table, "Label1").text(), QStringLiteral("35.453"));
    expectTotal(QStringLiteral("58.44277"));

    control<QPushButton>(table, "Command3").click();  // .nH2O
    EXPECT_EQ(label(table, "Label1").text(), QStringLiteral("18.01528"));
    expectTotal(QStringLiteral("76.45805"));
    EXPECT_EQ(heard(*selected), (std::vector<int>{11, 17})) << "the water selects no element";

    field("Text2").setText(QStringLiteral("0.1"));
    mainButton("Command1").click();
    EXPECT_EQ(label(main(), "Label7").text(), QStringLiteral("0g"));  // volume still empty
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(PeriodicTable, BothClearButtonsResetTheTotalAndEmptyAllSixFields)
{
    h.start();
    QWidget& table = openMassCalculator();
    for (QPushButton* clear : {&control<QPushButton>(table, "Command2"), &mainButton("Command5")}) {
        click(table, 1);
        for (const char* name : {"Text2", "Text3", "Text5", "Text6"})
            field(name).setText(QStringLiteral("7"));
        mainButton("Command1").click();
        ASSERT_FALSE(label(main(), "Label7").text().isEmpty());
        clear->click();
        EXPECT_EQ(label(table, "Label1").text(), QStringLiteral("0"));
        EXPECT_EQ(label(table, "Label4").text(), QStringLiteral("0"));
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            EXPECT_TRUE(field(name).text().isEmpty()) << name;
        EXPECT_TRUE(label(main(), "Label7").text().isEmpty());  // the result went with them
        click(table, 1);
        expectTotal(QStringLiteral("1.00794"));
        control<QPushButton>(table, "Command2").click();
    }
}

TEST_F(PeriodicTable, ClicksBuildTheFormulaThatBothClearButtonsEmpty)
{
    h.start();
    QWidget& table = openMassCalculator();
    const struct {
        std::vector<int> clicks;  // 0: ".nH2O"
        const char* formula;
    } cases[] = {{{11, 17}, "NaCl"},
                 {{1, 1, 8}, "H₂O"},
                 {{6, 1, 1, 1, 6, 8, 8, 1}, "CH₃CO₂H"},
                 {{29, 16, 8, 8, 8, 8, 0, 0, 0, 0, 0}, "CuSO₄·5H₂O"}};
    for (QPushButton* clear : {&control<QPushButton>(table, "Command2"), &mainButton("Command5")}) {
        for (const auto& c : cases) {
            for (int n : c.clicks)
                n == 0 ? control<QPushButton>(table, "Command3").click() : click(table, n);
            EXPECT_EQ(label(table, "lblFormula").text(), QString::fromUtf8(c.formula));
            clear->click();
            EXPECT_TRUE(label(table, "lblFormula").text().isEmpty());
        }
    }
}

// What the molar-mass road shows, and the total behind it.
struct RoadScreen {
    QString selected, total, text1, text4, formula;
    float molarMassTotal;
    bool operator==(const RoadScreen&) const = default;
};

void PrintTo(const RoadScreen& s, std::ostream* out)
{
    *out << s.selected.toStdString() << " | " << s.total.toStdString() << " | "
         << s.text1.toStdString() << " | " << s.text4.toStdString() << " | "
         << s.formula.toStdString() << " | " << s.molarMassTotal;
}

TEST_F(PeriodicTable, BackspaceAndCtrlZUndoEachAdditionExactly)
{
    h.start();
    QWidget& table = openMassCalculator();
    const auto screen = [&] {
        return RoadScreen{
            label(table, "Label1").text(), label(table, "Label4").text(),     field("Text1").text(),
            field("Text4").text(),         label(table, "lblFormula").text(), h.m.MolarMassTotal};
    };
    click(table, 6);
    control<QPushButton>(table, "Command2").click();
    field("Text1").setText(QStringLiteral("100"));  // the pupil's own entry comes back too
    std::vector<RoadScreen> screens = {screen()};
    for (int n : {11, 17, 0, 0, 8}) {
        n == 0 ? control<QPushButton>(table, "Command3").click() : click(table, n);
        screens.push_back(screen());
    }
    EXPECT_EQ(screens.back().formula, QStringLiteral("NaCl·2H₂O·O"));
    EXPECT_EQ(screens[1].text1, screens[1].total);

    // The key reaches the window from the element button that has the focus.
    QWidget& focused = elementButton(table, 8);
    bool backspace = true;
    for (auto expected = screens.rbegin() + 1; expected != screens.rend(); ++expected) {
        if (backspace)
            QTest::keyClick(&focused, Qt::Key_Backspace);
        else
            QTest::keyClick(&focused, Qt::Key_Z, Qt::ControlModifier);
        backspace = !backspace;
        EXPECT_EQ(screen(), *expected);
    }
    QTest::keyClick(&focused, Qt::Key_Backspace);  // nothing left to undo
    EXPECT_EQ(screen(), screens.front());

    click(table, 1);
    mainButton("Command5").click();
    const RoadScreen cleared = screen();
    QTest::keyClick(&table, Qt::Key_Backspace);  // Clear leaves nothing to undo
    EXPECT_EQ(screen(), cleared);
}

// Records the status texts and the pointer shapes of the main window as they change.
class StatusRecorder : public QObject {
public:
    explicit StatusRecorder(MainWindow& main) : main_(main)
    {
        connect(&main, &MainWindow::statusTextChanged, this,
                [this](const QString& t) { texts.append(t); });
        main.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        const Qt::CursorShape shape = main_.cursor().shape();
        if (event->type() == QEvent::CursorChange && (pointers.empty() || pointers.back() != shape))
            pointers.push_back(shape);
        return false;
    }
    QStringList texts;
    std::vector<Qt::CursorShape> pointers;

private:
    MainWindow& main_;
};

TEST_F(PeriodicTable, StatusBarShowsTheLoadPhasesOnlyOnTheFirstCreation)
{
    h.start();
    const QStringList phases = {"Please wait, reading data", "Reading file", "Creating data array",
                                "Set tooltips", "Ready"};
    {
        StatusRecorder record(main());
        mainButton("Command6").click();
        EXPECT_EQ(record.texts, QStringList{"Loading database..."} + phases);
        EXPECT_EQ(record.pointers, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    }
    {
        StatusRecorder record(main());
        mainButton("Command6").click();  // no load runs: it ends at once
        EXPECT_EQ(record.texts, (QStringList{"Loading database...", "Ready"}));
        EXPECT_TRUE(record.pointers.empty());
    }
    periodicTable().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        StatusRecorder record(main());
        mainButton("Command3").click();
        EXPECT_EQ(record.texts, QStringList{"Ready"});
    }
}

TEST_F(PeriodicTable, MainClearBeforeTheTableExistsCreatesItHiddenAndLoads)
{
    h.start();
    mainButton("Command5").click();
    QWidget* table = findWindow("Form2");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(h.m.DatabaseLoadCount, 1);
    EXPECT_EQ(h.m.RecordCount, 4);
    EXPECT_EQ(label(*table, "Label4").text(), QStringLiteral("0"));
}

TEST_F(PeriodicTable, ReCreatedWindowKeepsTotalAndTableAndHasToolTips)
{
    h.start();
    QWidget* table = &openMassCalculator();
    click(*table, 11);
    table->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow("Form2"), nullptr);

    // The file is gone: a second creation must not read it again.
    QFile::remove(h.dir() + QStringLiteral("/elements.dat"));
    table = &openMassCalculator();
    EXPECT_EQ(h.m.DatabaseLoadCount, 2);
    EXPECT_TRUE(h.messages.shown.empty());
    // The total the next click adds to, and its formula: never a hidden one.
    EXPECT_EQ(label(*table, "Label1").text(), QStringLiteral("22.98977"));
    EXPECT_EQ(label(*table, "Label4").text(), QStringLiteral("22.98977"));
    EXPECT_EQ(label(*table, "lblFormula").text(), QStringLiteral("Na"));
    EXPECT_EQ(elementButton(*table, 26).toolTip(), QStringLiteral("Iron, 26"));
    click(*table, 17);
    expectTotal(QStringLiteral("58.44277"));
    QTest::keyClick(&elementButton(*table, 17), Qt::Key_Backspace);
    EXPECT_EQ(label(*table, "Label4").text(), QStringLiteral("22.98977"));
    EXPECT_EQ(field("Text1").text(), QStringLiteral("22.98977"));
    EXPECT_EQ(field("Text4").text(), QStringLiteral("22.98977"));
}

TEST_F(PeriodicTable, ToolTipsNameEveryElement)
{
    h.start();
    QWidget& table = openMassCalculator();
    EXPECT_EQ(elementButton(table, 1).toolTip(), QStringLiteral("Hydrogen, 1"));
    EXPECT_EQ(elementButton(table, 26).toolTip(), QStringLiteral("Iron, 26"));
    EXPECT_EQ(elementButton(table, 27).toolTip(), QStringLiteral("Cobalt, 27"));
    EXPECT_EQ(elementButton(table, 26).text(), QStringLiteral("Fe"));
    EXPECT_EQ(elementButton(table, 109).text(), QStringLiteral("Mt"));
    EXPECT_EQ(
        findControl<QPushButton>(table, QStringLiteral("Command1(%1)").arg(kElementCount + 1)),
        nullptr);
}

// The elements named in 2016 complete period 7 (IUPAC, Pure Appl. Chem. 88 (2016) 505).
TEST_F(PeriodicTable, PeriodSevenIsWholeInBothModes)
{
    // The fixture without a mass for nihonium.
    QFile fixture(fixtureFile(QStringLiteral("elements.dat")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = fixture.readAll().split('\n');
    ASSERT_EQ(lines[1 + 113], QByteArray("285\r"));
    lines[1 + 113] = "\r";
    h.writeFile(QStringLiteral("elements.dat"), lines.join('\n'));
    h.start();
    QWidget& table = openMassCalculator();
    ASSERT_EQ(h.messages.shown.size(), 1u);  // the load names the gap
    EXPECT_TRUE(h.messages.shown[0].text.contains(QStringLiteral("element 113")));

    const struct {
        int n;
        const char* symbol;
        const char* toolTip;
        int column;
    } cases[] = {{110, "Ds", "Darmstadtium, 110", 10}, {111, "Rg", "Roentgenium, 111", 11},
                 {112, "Cn", "Copernicium, 112", 12},  {113, "Nh", "Nihonium, 113", 13},
                 {114, "Fl", "Flerovium, 114", 14},    {115, "Mc", "Moscovium, 115", 15},
                 {116, "Lv", "Livermorium, 116", 16},  {117, "Ts", "Tennessine, 117", 17},
                 {118, "Og", "Oganesson, 118", 18}};
    for (const auto& c : cases) {
        QPushButton& button = elementButton(table, c.n);
        EXPECT_TRUE(button.isVisible()) << c.n;
        EXPECT_TRUE(button.isEnabled()) << c.n;
        EXPECT_EQ(button.text(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(button.toolTip(), QString::fromLatin1(c.toolTip));
        // Beside meitnerium in row 7, one column each.
        EXPECT_EQ(button.geometry(), QRect(16 + 24 * (c.column - 1), 176, 25, 25)) << c.n;
    }

    const auto selected = hearSelections(table);
    click(table, 110);
    click(table, 118);
    EXPECT_EQ(heard(*selected), (std::vector<int>{110, 118}));
    EXPECT_EQ(label(table, "Label1").text(), QStringLiteral("294"));
    expectTotal(QStringLiteral("575"));
    EXPECT_EQ(label(table, "lblFormula").text(), QStringLiteral("DsOg"));
    click(table, 113);  // no mass: said so, the total stays
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_TRUE(h.messages.shown[1].text.contains(QStringLiteral("Nihonium (element 113)")))
        << h.messages.shown[1].text.toStdString();
    expectTotal(QStringLiteral("575"));

    mainButton("Command6").click();
    click(table, 113);
    click(table, 117);
    EXPECT_EQ(h.properties.calls, 2);
    EXPECT_EQ(h.properties.last, 117);
    EXPECT_EQ(h.messages.shown.size(), 2u);
}

TEST_F(PeriodicTable, ButtonsSitInTheEighteenColumnArrangement)
{
    h.start();
    QWidget& table = openMassCalculator();
    const auto at = [&](int n) { return elementButton(table, n).geometry(); };
    EXPECT_EQ(at(1), QRect(16, 32, 25, 25));      // H: column 1, row 1
    EXPECT_EQ(at(2), QRect(424, 32, 25, 25));     // He: column 18
    EXPECT_EQ(at(5), QRect(304, 56, 25, 25));     // B: column 13, row 2
    EXPECT_EQ(at(57), QRect(88, 208, 25, 25));    // La: lanthanide row, column 4
    EXPECT_EQ(at(72), QRect(88, 152, 25, 25));    // Hf: row 6, column 4
    EXPECT_EQ(at(103), QRect(424, 232, 25, 25));  // Lr: actinide row, column 18
    EXPECT_EQ(at(109), QRect(208, 176, 25, 25));  // Mt: row 7, column 9
    EXPECT_EQ(label(table, "Label5(2)").geometry().topLeft(), QPoint(64, 88));  // group 3 above Sc
    EXPECT_EQ(label(table, "Label6(6)").geometry().topLeft(), QPoint(448, 184));
    EXPECT_EQ(table.size(), QSize(489, 301));
}

TEST_F(PeriodicTable, ModeSwitchingRecaptionsTheSameWindow)
{
    h.start();
    control<QAction>(main(), "mnuElementData").trigger();
    QWidget* table = findWindow("Form2");
    ASSERT_NE(table, nullptr);
    auto& frame = control<QGroupBox>(*table, "Frame1");
    EXPECT_EQ(frame.title(), kPropertiesCaption);
    EXPECT_FALSE(modeControlsVisible(*table));
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(status(), QStringLiteral("Ready"));  // the first load ends with it

    const auto selected = hearSelections(*table);
    click(*table, 1);
    EXPECT_EQ(heard(*selected), std::vector<int>{1});
    EXPECT_EQ(h.properties.calls, 1);
    EXPECT_EQ(h.properties.last, 1);
    EXPECT_EQ(h.m.MolarMassTotal, 0.0f);

    control<QAction>(main(), "mnuMassCalc").trigger();
    EXPECT_EQ(findWindow("Form2"), table);
    EXPECT_EQ(frame.title(), kMassCaption);
    EXPECT_TRUE(modeControlsVisible(*table));
    click(*table, 8);
    expectTotal(QStringLiteral("15.9994"));
    EXPECT_EQ(h.properties.calls, 1);

    mainButton("Command6").click();
    EXPECT_EQ(status(), QStringLiteral("Ready"));  // no load runs, none is left to wait for
    EXPECT_EQ(frame.title(), kPropertiesCaption);
    EXPECT_FALSE(modeControlsVisible(*table));
    EXPECT_EQ(h.m.DatabaseLoadCount, 1);
    EXPECT_EQ(label(*table, "Label4").text(), QStringLiteral("15.9994"));
}

TEST_F(PeriodicTable, AMassThatIsMissingOrNoNumberIsRefusedWithAMessage)
{
    // Aluminium's mass is no number and beryllium has none: the load names both first.
    h.writeFile(QStringLiteral("elements.dat"),
                "}\r\nAtomic mass\r\n1.00794\r\n4.002602\r\n6.941\r\n\r\n10.81\r\n12.0107"
                "\r\n14.0067\r\n15.9994\r\n18.998\r\n20.180\r\n22.98977\r\n24.305\r\nx26.98"
                "\r\n}\r\nName\r\nHydrogen\r\n");
    h.start();
    QWidget& table = openMassCalculator();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(h.messages.shown[0].text.contains(
        QStringLiteral("no atomic mass for elements 4, 14 to 118")))
        << h.messages.shown[0].text.toStdString();
    EXPECT_TRUE(h.messages.shown[0].text.contains(
        QStringLiteral("the atomic mass of element 13 is not a number")));
    click(table, 1);
    click(table, 13);
    ASSERT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown[1].title, QStringLiteral("The Titrava"));
    EXPECT_TRUE(h.messages.shown[1].text.contains(QStringLiteral("\"x26.98\"")));
    expectTotal(QStringLiteral("1.00794"));
    EXPECT_EQ(label(table, "Label1").text(), QStringLiteral("1.00794"));

    click(table, 4);  // no mass: refused too, rather than adding 0
    ASSERT_EQ(h.messages.shown.size(), 3u);
    EXPECT_TRUE(h.messages.shown[2].text.contains(QStringLiteral("no atomic mass for element 4")));
    EXPECT_EQ(label(table, "Label1").text(), QStringLiteral("1.00794"));
    expectTotal(QStringLiteral("1.00794"));
}

struct BadFile {
    const char* name;
    QByteArray bytes;  // nothing: the file is missing
    bool missing;
};

void PrintTo(const BadFile& c, std::ostream* out)
{
    *out << c.name;
}

class LoadFailure : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadFailure, IsReportedAndTheProgramGoesOn)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h;
    if (!GetParam().missing)
        h.writeFile(QStringLiteral("elements.dat"), GetParam().bytes);
    MainWindow& main = h.start();
    control<QPushButton>(main, "Command3").click();
    QWidget* table = findWindow("Form2");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_TRUE(h.messages.shown[0].text.contains(QStringLiteral("elements.dat")));
    const QString status = control<QLabel>(main, "StatusBar1").text();
    EXPECT_NE(status, QStringLiteral("Ready"));
    EXPECT_FALSE(status.isEmpty());
    EXPECT_EQ(main.cursor().shape(), Qt::ArrowCursor);

    const auto selected = hearSelections(*table);
    elementButton(*table, 1).click();  // whatever was loaded is used; nothing breaks
    EXPECT_EQ(heard(*selected), std::vector<int>{1});
    ASSERT_EQ(h.messages.shown.size(), 2u) << "no mass was loaded for hydrogen: it says so";
    control<QPushButton>(main, "Command3").click();
    EXPECT_EQ(h.messages.shown.size(), 2u);  // the file is read once per run
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailure,
    ::testing::Values(BadFile{"missing", {}, true},
                      BadFile{"text_before_first_separator", "Atomic mass\r\n}\r\n1.00794\r\n",
                              false},
                      BadFile{"separator_with_text", "}x\r\nAtomic mass\r\n", false},
                      BadFile{"line_feeds_only", "}\nAtomic mass\n1.00794\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace titrava::testing
