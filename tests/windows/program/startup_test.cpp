// Start-up of the main window, its setting, and ending the program.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>
#include <windows/common/tab_strip.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace titrava::testing {
namespace {

struct StartCase {
    const char* name;
    std::optional<QString> stored;
    bool tips;
};

void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, SettingDecidesTheTipWindowAndTheVersionIsAlwaysWritten)
{
    storeSetting(GetParam().stored);
    ProgramHarness h(fixtures({QStringLiteral("elements.dat"), QStringLiteral("TIPOFDAY.TXT")}));
    h.m.DatabaseLoadCount = 5;
    MainWindow& main = h.start();

    EXPECT_EQ(main.windowTitle(), QStringLiteral("Titrava"));
    EXPECT_EQ(control<QLabel>(main, "StatusBar1").text(), QStringLiteral("Ready"));
    EXPECT_EQ(h.m.DatabaseLoadCount, 0);
    EXPECT_EQ(control<QCheckBox>(main, "chkLoadTipsAtStartup").isChecked(), GetParam().tips);
    QWidget* tip = findWindow("frmTip");
    EXPECT_EQ(tip != nullptr, GetParam().tips);
    if (tip) {
        EXPECT_TRUE(tip->isVisible());
        EXPECT_TRUE(control<QCheckBox>(*tip, "chkLoadTipsAtStartup").isChecked());
        EXPECT_FALSE(control<QLabel>(*tip, "lblTipText").text().isEmpty());
    }
    auto& tabs = control<TabStrip>(main, "SSTab1");
    EXPECT_EQ(tabs.currentIndex(), 0);
    // The pages not seen at start are made ready when they first show: the concentration
    // page's units as wide as their text, the About page built.
    tabs.setCurrentIndex(1);
    const QList<QLabel*> labels = tabs.page(1)->findChildren<QLabel*>();
    const auto unit = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("mol dm");
    });
    ASSERT_NE(unit, labels.end());
    EXPECT_EQ((*unit)->size(), (*unit)->sizeHint());
    EXPECT_EQ(main.findChild<QGroupBox*>(QStringLiteral("Frame2")), nullptr);
    tabs.setCurrentIndex(2);
    EXPECT_EQ(control<QGroupBox>(main, "Frame2").title(), QStringLiteral("Version 2.0.8"));
    EXPECT_TRUE(h.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, StartUp,
                         ::testing::Values(StartCase{"absent", std::nullopt, true},
                                           StartCase{"off", QStringLiteral("0"), false},
                                           StartCase{"on", QStringLiteral("1"), true},
                                           StartCase{"junk", QStringLiteral("yes"), true},
                                           StartCase{"two", QStringLiteral("2"), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, ClickingTheCheckBoxStoresTheSettingAtOnce)
{
    storeSetting(std::nullopt);
    ProgramHarness h(fixtures());
    QCheckBox& check = control<QCheckBox>(h.start(), "chkLoadTipsAtStartup");
    // Start-up set both check boxes to the state they had: nothing ran, nothing was stored.
    EXPECT_EQ(storedSetting(), QString());
    check.click();
    EXPECT_EQ(storedSetting(), QStringLiteral("0"));
    check.click();
    EXPECT_EQ(storedSetting(), QStringLiteral("1"));
    // A change from code runs the click action as well.
    check.setChecked(false);
    EXPECT_EQ(storedSetting(), QStringLiteral("0"));
}

TEST(MainWindow, LayoutFollowsTheDesignInTwipsBelowATabRowGrownForItsCaptions)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    auto& tabs = control<TabStrip>(main, "SSTab1");
    auto& molarMass = control<QLineEdit>(main, "Text1");
    auto& result = control<QLabel>(main, "Label7");
    auto& frame = control<QGroupBox>(main, "Frame1");
    // The tab row's captions wrap onto a second line, for which the row grows; the strip and
    // everything below it make room by as much.
    const int grown = tabs.height() - 169;
    EXPECT_GT(grown, 0);
    EXPECT_EQ(tabs.width(), 401);
    EXPECT_EQ(main.centralWidget()->size(), QSize(404, 364 + grown));
    EXPECT_EQ(control<QPushButton>(main, "Command9").geometry(), QRect(320, 184 + grown, 73, 33));
    EXPECT_EQ(control<QPushButton>(main, "Command3").parentWidget(), &frame);
    EXPECT_EQ(control<QPushButton>(main, "Command3").geometry(), QRect(8, 16, 145, 25));
    EXPECT_EQ(control<QCheckBox>(main, "chkLoadTipsAtStartup").geometry(),
              QRect(224, 344 + grown, 169, 21));
    EXPECT_EQ(result.palette().color(QPalette::Window), QColor(0, 64, 64));
    EXPECT_EQ(result.palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(frame.palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(molarMass.toolTip(), QStringLiteral("Enter the molar mass of the compound"));
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("What mass of compound is needed? "));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("The concentration calculator"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("About "));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(tabs.tabRect(i).width(), tabs.width() / 3.0, 1.0)
            << "three tabs share the row equally; tab " << i;
    // Page controls are placed relative to the strip, tab row included, then moved down with it.
    EXPECT_EQ(molarMass.mapTo(&tabs, QPoint(0, 0)), QPoint(160, 32 + grown));
}

TEST(MainWindow, QuitExitAndTheCloseBoxEachEndTheProgram)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    control<QPushButton>(main, "Command9").click();
    EXPECT_EQ(h.quits, 1);
    control<QAction>(main, "mnuExit").trigger();
    EXPECT_EQ(h.quits, 2);
    main.close();
    EXPECT_EQ(h.quits, 3);
}

TEST(MainWindow, HelpAboutShowsTheAboutBoxWithoutBlocking)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    control<QAction>(h.start(), "mnuAbout").trigger();
    QWidget* about = findWindow("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
}

}  // namespace
}  // namespace titrava::testing

namespace titrava::testing {
namespace {

// The real ending, without a stand-in: the event loop ends and every window closes.
class Ending : public ::testing::TestWithParam<const char*> {};

TEST_P(Ending, EndsTheEventLoopAndClosesEveryWindow)
{
    storeSetting(std::nullopt);
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(fixtureFile(QStringLiteral("TIPOFDAY.TXT")),
                            folder.filePath(QStringLiteral("TIPOFDAY.TXT"))));
    Module1 m;
    RecordingMessages messages;
    ProgramSetup setup;
    setup.programDir = folder.path();
    setup.messages = &messages;
    Program program(m, std::move(setup));
    program.start();
    MainWindow* found = findWindow<MainWindow>("Form1");
    ASSERT_NE(found, nullptr);
    MainWindow& main = *found;
    QPointer<QWidget> tip = findWindow("frmTip");
    ASSERT_TRUE(tip && tip->isVisible());
    const std::string way = GetParam();
    QPushButton& quit = control<QPushButton>(main, "Command9");
    QAction& exit = control<QAction>(main, "mnuExit");
    QTimer::singleShot(0, &main, [&main, &quit, &exit, way] {
        if (way == "close_box")
            main.close();
        else if (way == "quit")
            quit.click();
        else
            exit.trigger();
    });
    QTimer watchdog;  // fires only when the program failed to end
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(!tip || !tip->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, Ending, ::testing::Values("close_box", "quit", "exit"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace titrava::testing
