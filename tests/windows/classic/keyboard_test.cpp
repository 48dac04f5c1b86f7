// The keyboard: Enter and Space press the focused button in every window, Enter and Esc in
// the tip window and the about box, the arrow keys through the periodic table, the main
// window's first field and tab row, and a window opened again comes to the front with the focus.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>
#include <windows/common/tab_strip.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

QWidget& existing(const char* name)
{
    QWidget* window = findWindow(name);
    if (window == nullptr)
        throw std::runtime_error(std::string("no window ") + name);
    return *window;
}

QWidget& openMassCalculator(ProgramHarness& h)
{
    control<QAction>(h.mainWindow(), "mnuMassCalc").trigger();
    return existing("Form2");
}

QWidget& openAbout(ProgramHarness& h)
{
    control<QAction>(h.mainWindow(), "mnuAbout").trigger();
    return existing("frmAbout");
}

struct ButtonCase {
    const char* window;
    const char* button;
};

class FocusedButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(FocusedButton, IsPressedByEnterKeypadEnterAndSpace)
{
    storeSetting(std::nullopt);  // the tip window opens at start-up
    ProgramHarness h(fixtures({QStringLiteral("elements.dat"), QStringLiteral("TIPOFDAY.TXT")}));
    h.start();
    const QString name = QString::fromLatin1(GetParam().window);
    QWidget& window = name == QStringLiteral("Form2")      ? openMassCalculator(h)
                      : name == QStringLiteral("frmAbout") ? openAbout(h)
                                                           : existing(GetParam().window);
    auto& button = control<QPushButton>(window, GetParam().button);
    QSignalSpy pressed(&button, &QPushButton::clicked);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1) << "Return";
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed.count(), 2) << "keypad Enter";
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(pressed.count(), 3) << "Space";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window's own OK was not pressed instead.
    EXPECT_NE(findWindow(GetParam().window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FocusedButton,
    ::testing::Values(ButtonCase{"Form1", "Command5"}, ButtonCase{"Form1", "Command1"},
                      ButtonCase{"Form2", "Command1(26)"}, ButtonCase{"Form2", "Command2"},
                      ButtonCase{"frmTip", "cmdNextTip"}, ButtonCase{"frmAbout", "cmdSysInfo"}),
    [](const auto& info) {
        std::string name = std::string(info.param.window) + "_" + info.param.button;
        std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
        return name;
    });

TEST(DialogKeys, EnterOffTheButtonsPressesOkAndEscCloses)
{
    for (int key : {static_cast<int>(Qt::Key_Return), static_cast<int>(Qt::Key_Escape)}) {
        storeSetting(std::nullopt);
        ProgramHarness h(
            fixtures({QStringLiteral("elements.dat"), QStringLiteral("TIPOFDAY.TXT")}));
        h.start();
        auto& check = control<QCheckBox>(existing("frmTip"), "chkLoadTipsAtStartup");
        check.setFocus();
        QTest::keyClick(&check, static_cast<Qt::Key>(key));
        QWidget& about = openAbout(h);
        QTest::keyClick(&about, static_cast<Qt::Key>(key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(findWindow("frmTip"), nullptr) << key;
        EXPECT_EQ(findWindow("frmAbout"), nullptr) << key;
    }
}

struct ArrowCase {
    int from;
    Qt::Key key;
    int to;  // the element that has the focus afterwards
};

class PeriodicTableArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(PeriodicTableArrows, MoveTheFocusAsTheElementsAreLaidOut)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    h.start();
    QWidget& table = openMassCalculator(h);
    auto& from = control<QPushButton>(table, QStringLiteral("Command1(%1)").arg(GetParam().from));
    from.setFocus();
    QTest::keyClick(&from, GetParam().key);
    ASSERT_NE(table.focusWidget(), nullptr);
    EXPECT_EQ(table.focusWidget()->objectName(), QStringLiteral("Command1(%1)").arg(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PeriodicTableArrows,
    ::testing::Values(ArrowCase{26, Qt::Key_Right, 27}, ArrowCase{26, Qt::Key_Left, 25},
                      ArrowCase{1, Qt::Key_Right, 2},    // across the empty cells of period 1
                      ArrowCase{2, Qt::Key_Left, 1},     //
                      ArrowCase{2, Qt::Key_Down, 10},    // He to Ne
                      ArrowCase{12, Qt::Key_Right, 13},  // Mg to Al over the gap
                      ArrowCase{21, Qt::Key_Up, 21},     // nothing above scandium: stays
                      ArrowCase{3, Qt::Key_Left, 3},     // the row's edge: stays
                      ArrowCase{26, Qt::Key_Up, 26},     // nothing above iron: stays
                      ArrowCase{26, Qt::Key_Down, 44}, ArrowCase{44, Qt::Key_Up, 26},
                      ArrowCase{108, Qt::Key_Down, 61},  // Hs to Pm in the lanthanide row
                      ArrowCase{61, Qt::Key_Down, 93},   // and on to Np
                      ArrowCase{26, Qt::Key_Home, 19}, ArrowCase{26, Qt::Key_End, 36},
                      ArrowCase{60, Qt::Key_Home, 57}, ArrowCase{60, Qt::Key_End, 71},
                      ArrowCase{104, Qt::Key_End, 118}, ArrowCase{118, Qt::Key_Home, 87},
                      ArrowCase{109, Qt::Key_Right, 110},  // Mt to Ds: period 7 is whole
                      ArrowCase{78, Qt::Key_Down, 110}, ArrowCase{110, Qt::Key_Up, 78},
                      ArrowCase{110, Qt::Key_Down, 63}),  // Ds to Eu below it
    [](const auto& info) {
        return std::to_string(info.param.from) + "_" + std::to_string(info.param.key) + "_" +
               std::to_string(info.param.to);
    });

// The main window, active, with its settings as a first start leaves them.
MainWindow& activeMainWindow(ProgramHarness& h)
{
    MainWindow& main = h.start();
    main.activateWindow();
    QApplication::processEvents();
    return main;
}

TEST(MainWindowFocus, StartsInTheFirstInputField)
{
    for (const char* tips : {"0", "1"}) {
        storeSetting(QString::fromLatin1(tips));
        ProgramHarness h(
            fixtures({QStringLiteral("elements.dat"), QStringLiteral("TIPOFDAY.TXT")}));
        MainWindow& main = activeMainWindow(h);
        const auto& first = control<QLineEdit>(main, "Text1");
        // With the tip window in front, it is where the focus returns.
        EXPECT_EQ(main.focusWidget(), &first) << "tips " << tips;
        if (QApplication::activeWindow() == &main) {
            EXPECT_EQ(QApplication::focusWidget(), &first) << "tips " << tips;
        }
    }
}

TEST(TabRow, CtrlTabCtrlShiftTabCtrlPgDnAndCtrlPgUpSwitchPagesKeepingTheFocusOnTheStrip)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = activeMainWindow(h);
    ASSERT_EQ(QApplication::activeWindow(), &main);
    auto& strip = control<TabStrip>(main, "SSTab1");
    const auto* row = strip.findChild<QTabBar*>();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        const char* focus;  // the field that has the focus then, else the tab row
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1, "Text4"},
        {Qt::Key_PageUp, Qt::ControlModifier, 0, "Text1"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, nullptr},  // round
        // No field on the About page took the focus: the row keeps it from now on.
        {Qt::Key_Tab, Qt::ControlModifier, 0, nullptr},
        {Qt::Key_PageDown, Qt::ControlModifier, 1, nullptr},
        {Qt::Key_PageUp, Qt::ControlModifier, 0, nullptr},
    };
    int n = 0;
    for (const auto& step : steps) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "step " << n;
        QTest::keyClick(focused, step.key, step.modifiers);
        EXPECT_EQ(strip.currentIndex(), step.page) << "step " << n;
        if (step.focus == nullptr)
            EXPECT_EQ(QApplication::focusWidget(), row) << "step " << n;
        else
            EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>(main, step.focus))
                << "step " << n;
        ++n;
    }
}

TEST(TabRow, ShowsTheFocusWhenShiftTabReachesIt)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = activeMainWindow(h);
    ASSERT_EQ(QApplication::activeWindow(), &main);
    auto* row = control<TabStrip>(main, "SSTab1").findChild<QTabBar*>();
    const QImage unfocused = row->grab().toImage();
    QTest::keyClick(&control<QLineEdit>(main, "Text1"), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), row);
    EXPECT_NE(row->grab().toImage(), unfocused);
    QTest::keyClick(row, Qt::Key_Tab);
    EXPECT_EQ(row->grab().toImage(), unfocused) << "and no more once it has gone";
}

TEST(OpeningAgain, BringsTheOpenWindowToTheFrontWithTheFocus)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    for (const char* name : {"frmAbout", "Form2"}) {
        QWidget& first = name == std::string("Form2") ? openMassCalculator(h) : openAbout(h);
        main.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &main);
        QWidget& again = name == std::string("Form2") ? openMassCalculator(h) : openAbout(h);
        QApplication::processEvents();
        EXPECT_EQ(&again, &first) << name;
        EXPECT_EQ(QApplication::activeWindow(), &again) << name;
    }
}

}  // namespace
}  // namespace titrava::testing
