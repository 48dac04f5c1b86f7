#include <gtest/gtest.h>

#include <QPalette>
#include <cstdint>

#include <kurvex/ole_color.h>

namespace kurvex {
namespace {

QPalette distinctPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 11, 12));
    return palette;
}

struct ColorCase {
    const char* name;
    std::uint32_t ole;
    QColor expected;
};

class ColorFromOle : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorFromOle, ConvertsAsTheControlsColoursMean)
{
    const ColorCase& c = GetParam();
    EXPECT_EQ(colorFromOle(c.ole, distinctPalette()), c.expected);
    EXPECT_EQ(rgbFromOle(c.ole, distinctPalette()), c.expected.rgb());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColorFromOle,
    ::testing::Values(ColorCase{"red_is_low_byte", 0x000000FF, QColor(255, 0, 0)},
                      ColorCase{"blue_is_third_byte", 0x00FF0000, QColor(0, 0, 255)},
                      ColorCase{"bytes_in_order_bgr", 0x00123456, QColor(0x56, 0x34, 0x12)},
                      ColorCase{"tool_tip_background", 0x80000018, QColor(1, 2, 3)},
                      ColorCase{"window_text", 0x80000008, QColor(4, 5, 6)},
                      ColorCase{"button_face", 0x8000000F, QColor(10, 11, 12)},
                      ColorCase{"unknown_system_colour_stays_visible", 0x800000FF,
                                QColor(7, 8, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kurvex
