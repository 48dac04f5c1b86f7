// The tip window: its tips file, the random draw, its buttons and its check box.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>
#include <windows/classic/tip_window.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace titrava::testing {
namespace {

const QString kMissingMessage = QStringLiteral(
    "That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named TIPOFDAY.TXT using "
    "NotePad with 1 tip per line. Then place it in the same directory as the application. ");

struct TipsCase {
    const char* name;
    std::optional<QByteArray> file;  // nothing: no tips file
    QStringList tips;
    QString shown;  // the label after loading
};

void PrintTo(const TipsCase& c, std::ostream* out)
{
    *out << c.name;
}

TipWindow* tipWindow()
{
    return findWindow<TipWindow>("frmTip");
}

QString shownTip(const QWidget& tip)
{
    return control<QLabel>(tip, "lblTipText").text();
}

class TipsFile : public ::testing::TestWithParam<TipsCase> {};

TEST_P(TipsFile, IsReadIntoTipsAndOneIsShown)
{
    storeSetting(std::nullopt);
    ProgramHarness h(fixtures());
    if (GetParam().file)
        h.writeFile(QStringLiteral("TIPOFDAY.TXT"), *GetParam().file);
    h.start();
    TipWindow* tip = tipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("Chemist of the Day"));
    EXPECT_EQ(tip->tipLines(), GetParam().tips);
    EXPECT_EQ(shownTip(*tip), GetParam().shown);
    control<QPushButton>(*tip, "cmdNextTip").click();
    EXPECT_EQ(shownTip(*tip), GetParam().shown);  // one tip or none: nothing changes
}

INSTANTIATE_TEST_SUITE_P(
    Files, TipsFile,
    ::testing::Values(TipsCase{"missing", std::nullopt, {}, kMissingMessage},
                      TipsCase{"empty", QByteArray(), {}, kMissingMessage},
                      TipsCase{"one_line_unterminated", "Only tip", {"Only tip"}, "Only tip"},
                      TipsCase{"one_line", "Only tip\r\n", {"Only tip"}, "Only tip"},
                      TipsCase{"blank_lines", " \r\n\t\r\n", {}, kMissingMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TipWindow, AFolderInPlaceOfTheFileCountsAsMissing)
{
    storeSetting(std::nullopt);
    ProgramHarness h(fixtures());
    QDir(h.dir()).mkdir(QStringLiteral("TIPOFDAY.TXT"));
    h.start();
    ASSERT_NE(tipWindow(), nullptr);
    EXPECT_EQ(shownTip(*tipWindow()), kMissingMessage);
}

TEST(TipLines, EndAtCarriageReturnsLineFeedsOrBoth)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {" padded \r\n", {" padded "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tipLinesOf(c.text), c.lines) << c.text.toStdString();
}

TEST(TipWindow, NextChemistDrawsEveryTipInTurn)
{
    storeSetting(std::nullopt);
    ProgramHarness h(fixtures());
    h.writeFile(QStringLiteral("TIPOFDAY.TXT"), "first\r\nsecond\r\nthird\r\n");
    h.start();
    TipWindow* tip = tipWindow();
    ASSERT_NE(tip, nullptr);
    QPushButton& next = control<QPushButton>(*tip, "cmdNextTip");
    std::set<QString> seen;
    for (int i = 0; i < 200; ++i) {
        next.click();
        ASSERT_GE(tip->tipIndex(), 1);
        ASSERT_LE(tip->tipIndex(), 3);
        EXPECT_EQ(shownTip(*tip), tip->tipLines().at(tip->tipIndex() - 1));
        seen.insert(shownTip(*tip));
    }
    EXPECT_EQ(seen, (std::set<QString>{"first", "second", "third"}));
}

TEST(TipWindow, SettingOffClosesItDuringItsLoad)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures({QStringLiteral("elements.dat"), QStringLiteral("TIPOFDAY.TXT")}));
    h.start();
    EXPECT_EQ(tipWindow(), nullptr);
    // Created all the same, its own load step refuses it.
    StartupSetting setting;
    const KeyStore keys(h.machineKeys(), h.userKeys());
    const SysInfoSearch search;
    MolarMassCalculator massCalc(h.m);
    WorkingHistory working;
    ConventionChoice conventions(h.dir());
    WindowZoom zoom;
    const WindowServices services{h.m,     setting,  h.messages, h.launcher,  keys, search,
                                  h.dir(), massCalc, working,    conventions, zoom};
    TipWindow created(services, nullptr);
    EXPECT_FALSE(created.load());
}

TEST(TipWindow, UntickingStoresOffAndTheNextStartShowsNoTip)
{
    storeSetting(std::nullopt);
    {
        ProgramHarness h(fixtures({QStringLiteral("TIPOFDAY.TXT")}));
        MainWindow& main = h.start();
        TipWindow* tip = tipWindow();
        ASSERT_NE(tip, nullptr);
        control<QCheckBox>(*tip, "chkLoadTipsAtStartup").click();
        EXPECT_EQ(storedSetting(), QStringLiteral("0"));
        EXPECT_TRUE(control<QCheckBox>(main, "chkLoadTipsAtStartup").isChecked());  // not touched
        control<QPushButton>(*tip, "cmdOK").click();
    }
    ProgramHarness again(fixtures({QStringLiteral("TIPOFDAY.TXT")}));
    MainWindow& main = again.start();
    EXPECT_EQ(tipWindow(), nullptr);
    EXPECT_FALSE(control<QCheckBox>(main, "chkLoadTipsAtStartup").isChecked());
}

TEST(TipWindow, OkEnterAndEscCloseAndDiscardIt)
{
    for (int key : {0, static_cast<int>(Qt::Key_Return), static_cast<int>(Qt::Key_Escape)}) {
        storeSetting(std::nullopt);
        ProgramHarness h(fixtures({QStringLiteral("TIPOFDAY.TXT")}));
        h.start();
        TipWindow* tip = tipWindow();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible());
        if (key == 0)
            control<QPushButton>(*tip, "cmdOK").click();
        else
            QTest::keyClick(tip, static_cast<Qt::Key>(key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tipWindow(), nullptr) << key;
    }
}

}  // namespace
}  // namespace titrava::testing
