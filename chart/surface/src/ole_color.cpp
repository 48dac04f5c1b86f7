#include <kurvex/ole_color.h>

#include <array>

namespace kurvex {
namespace {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Indexed by system colour number: the palette entry that plays the same part.
constexpr std::array<SystemColor, 31> kSystemColors{{
    {QPalette::Active, QPalette::Button},             // scroll bar
    {QPalette::Active, QPalette::Dark},               // desktop
    {QPalette::Active, QPalette::Highlight},          // active caption
    {QPalette::Inactive, QPalette::Highlight},        // inactive caption
    {QPalette::Active, QPalette::Window},             // menu
    {QPalette::Active, QPalette::Base},               // window
    {QPalette::Active, QPalette::Shadow},             // window frame
    {QPalette::Active, QPalette::WindowText},         // menu text
    {QPalette::Active, QPalette::Text},               // window text
    {QPalette::Active, QPalette::HighlightedText},    // caption text
    {QPalette::Active, QPalette::Window},             // active border
    {QPalette::Inactive, QPalette::Window},           // inactive border
    {QPalette::Active, QPalette::Dark},               // application workspace
    {QPalette::Active, QPalette::Highlight},          // highlight
    {QPalette::Active, QPalette::HighlightedText},    // highlighted text
    {QPalette::Active, QPalette::Button},             // button face
    {QPalette::Active, QPalette::Dark},               // button shadow
    {QPalette::Disabled, QPalette::Text},             // grey text
    {QPalette::Active, QPalette::ButtonText},         // button text
    {QPalette::Inactive, QPalette::HighlightedText},  // inactive caption text
    {QPalette::Active, QPalette::Light},              // button highlight
    {QPalette::Active, QPalette::Shadow},             // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 3D light
    {QPalette::Active, QPalette::ToolTipText},        // tool-tip text
    {QPalette::Active, QPalette::ToolTipBase},        // tool-tip background
    {QPalette::Active, QPalette::WindowText},         // (no colour has this number)
    {QPalette::Active, QPalette::Link},               // hot-tracked item
    {QPalette::Active, QPalette::Highlight},          // active caption gradient
    {QPalette::Inactive, QPalette::Highlight},        // inactive caption gradient
    {QPalette::Active, QPalette::Highlight},          // menu highlight
    {QPalette::Active, QPalette::Window},             // menu bar
}};

}  // namespace

QColor colorFromOle(OleColor ole, const QPalette& palette)
{
    if ((ole & kSystemColorBit) != 0) {
        const OleColor index = ole & 0x00FFFFFFu;
        // An unknown number still has to draw something visible.
        const SystemColor sc = index < kSystemColors.size()
                                   ? kSystemColors[index]
                                   : SystemColor{QPalette::Active, QPalette::WindowText};
        return palette.color(sc.group, sc.role);
    }
    return QColor::fromRgb(rgbFromOle(ole, palette));
}

}  // namespace kurvex
