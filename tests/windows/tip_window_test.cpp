// The tip window: its tips file, the random draw, its buttons and its check box.
#include "harness.h"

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

class TipsFile : public ::testing::TestWithParam<TipsCase> {};

TEST_P(TipsFile, IsReadIntoTipsAndOneIsShown)
{
    storeSetting(std::nullopt);
    Harness h;
    if (GetParam().file)
        h.writeFile(QStringLiteral("TIPOFDAY.TXT"), *GetParam().file);
    h.start();
    FrmTip* tip = h.program->existingTipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->windowTitle(), QStringLiteral("Chemist of the Day"));
    EXPECT_EQ(tip->tipLines(), GetParam().tips);
    EXPECT_EQ(tip->ui.lblTipText->text(), GetParam().shown);
    tip->ui.cmdNextTip->click();
    EXPECT_EQ(tip->ui.lblTipText->text(), GetParam().shown);  // one tip or none: nothing changes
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
    Harness h;
    QDir(h.dir()).mkdir(QStringLiteral("TIPOFDAY.TXT"));
    h.start();
    ASSERT_NE(h.program->existingTipWindow(), nullptr);
    EXPECT_EQ(h.program->existingTipWindow()->ui.lblTipText->text(), kMissingMessage);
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
        EXPECT_EQ(TipLinesOf(c.text), c.lines) << c.text.toStdString();
}

TEST(TipWindow, NextChemistDrawsEveryTipInTurn)
{
    storeSetting(std::nullopt);
    Harness h;
    h.writeFile(QStringLiteral("TIPOFDAY.TXT"), "first\r\nsecond\r\nthird\r\n");
    h.start();
    FrmTip* tip = h.program->existingTipWindow();
    ASSERT_NE(tip, nullptr);
    std::set<QString> seen;
    for (int i = 0; i < 200; ++i) {
        tip->ui.cmdNextTip->click();
        ASSERT_GE(tip->tipIndex(), 1);
        ASSERT_LE(tip->tipIndex(), 3);
        EXPECT_EQ(tip->ui.lblTipText->text(), tip->tipLines().at(tip->tipIndex() - 1));
        seen.insert(tip->ui.lblTipText->text());
    }
    EXPECT_EQ(seen, (std::set<QString>{"first", "second", "third"}));
}

TEST(TipWindow, SettingOffClosesItDuringItsLoad)
{
    storeSetting(QStringLiteral("0"));
    Harness h({QStringLiteral("elements.dat"), QStringLiteral("TIPOFDAY.TXT")});
    h.start();
    EXPECT_EQ(h.program->existingTipWindow(), nullptr);
    EXPECT_EQ(h.program->tipWindow(), nullptr);
    EXPECT_EQ(h.program->existingTipWindow(), nullptr);
}

TEST(TipWindow, UntickingStoresOffAndTheNextStartShowsNoTip)
{
    storeSetting(std::nullopt);
    {
        Harness h({QStringLiteral("TIPOFDAY.TXT")});
        h.start();
        FrmTip* tip = h.program->existingTipWindow();
        ASSERT_NE(tip, nullptr);
        tip->ui.chkLoadTipsAtStartup->click();
        EXPECT_EQ(storedSetting(), QStringLiteral("0"));
        EXPECT_TRUE(h.program->form1().ui.chkLoadTipsAtStartup->isChecked());  // not touched
        tip->ui.cmdOK->click();
    }
    Harness again({QStringLiteral("TIPOFDAY.TXT")});
    again.start();
    EXPECT_EQ(again.program->existingTipWindow(), nullptr);
    EXPECT_FALSE(again.program->form1().ui.chkLoadTipsAtStartup->isChecked());
}

TEST(TipWindow, OkEnterAndEscCloseAndDiscardIt)
{
    storeSetting(std::nullopt);
    Harness h({QStringLiteral("TIPOFDAY.TXT")});
    h.start();
    for (int key : {0, static_cast<int>(Qt::Key_Return), static_cast<int>(Qt::Key_Escape)}) {
        FrmTip* tip = h.program->tipWindow();
        ASSERT_NE(tip, nullptr);
        tip->show();
        if (key == 0)
            tip->ui.cmdOK->click();
        else
            QTest::keyClick(tip, static_cast<Qt::Key>(key));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(h.program->existingTipWindow(), nullptr) << key;
    }
}

}  // namespace
}  // namespace titrava::testing
