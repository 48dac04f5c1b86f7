// The program's colours and the chart's come from one conversion, which takes each system
// colour from the application's palette as it is when the window is built.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>
#include <windows/common/twips.h>

#include <kurvex/ole_color.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

// A dark palette in which every role has a colour of its own.
QPalette darkDistinctPalette()
{
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                             QColor(role * 3, 10 + group, 20 + role));
    }
    return palette;
}

class DarkDesktop : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(darkDistinctPalette()); }
    void TearDown() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_ = QApplication::palette();
};

TEST_F(DarkDesktop, ProgramAndChartConvertEverySystemColourAlike)
{
    const QPalette palette = QApplication::palette();
    for (std::uint32_t index = 0; index <= 0x20; ++index) {
        const std::uint32_t ole = 0x80000000u | index;
        EXPECT_EQ(oleColor(ole), kurvex::colorFromOle(ole, palette)) << index;
    }
    EXPECT_EQ(oleColor(0x80000005u), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(oleColor(0x80000018u), palette.color(QPalette::Active, QPalette::ToolTipBase));
    EXPECT_EQ(oleColor(0x8000000Fu), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(oleColor(rgb(0, 64, 64)), QColor(0, 64, 64)) << "plain RGB as it is";
}

TEST_F(DarkDesktop, WindowsBuiltUnderItUseItsColoursWhereTheDesignNamesSystemColours)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    const QPalette palette = QApplication::palette();
    // White-on-green in the design's words: the window background colour on a fixed colour.
    const auto& concentration = control<QLabel>(main, "Label13");
    EXPECT_EQ(concentration.palette().color(QPalette::WindowText),
              palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(concentration.palette().color(QPalette::Window), QColor(64, 64, 0));
    // The fixed dark-green result label stays as designed.
    const auto& mass = control<QLabel>(main, "Label7");
    EXPECT_EQ(mass.palette().color(QPalette::Window), QColor(0, 64, 64));
}

}  // namespace
}  // namespace titrava::testing
