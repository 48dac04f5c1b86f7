#pragma once
// The one conversion of an OLE colour to a Qt colour, for the chart and its hosts alike.
// Header only: a host may include it without linking the library (it needs Qt's headers).

#include <QColor>
#include <QPalette>

#include <array>
#include <cstdint>

namespace kurvex {

inline constexpr std::uint32_t kSystemColorBit = 0x80000000u;

namespace ole_detail {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Indexed by system colour number: the palette entry that plays the same part.
inline constexpr std::array<SystemColor, 31> kSystemColors{{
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

}  // namespace ole_detail

// 0x00BBGGRR is an RGB colour; with the top bit set the low bits number a system colour,
// which `palette` supplies (0x80000018, the tool-tip background, is ToolTipBase).
inline QColor colorFromOle(std::uint32_t ole, const QPalette& palette)
{
    if ((ole & kSystemColorBit) == 0)
        return QColor(int(ole & 0xFFu), int((ole >> 8) & 0xFFu), int((ole >> 16) & 0xFFu));
    const std::uint32_t index = ole & 0x00FFFFFFu;
    // An unknown number still has to draw something visible.
    const ole_detail::SystemColor sc =
        index < ole_detail::kSystemColors.size()
            ? ole_detail::kSystemColors[index]
            : ole_detail::SystemColor{QPalette::Active, QPalette::WindowText};
    return palette.color(sc.group, sc.role);
}

// The same, without building a QColor for the common RGB case: painting asks per shape.
inline QRgb rgbFromOle(std::uint32_t ole, const QPalette& palette)
{
    if ((ole & kSystemColorBit) != 0)
        return colorFromOle(ole, palette).rgb();
    return qRgb(int(ole & 0xFFu), int((ole >> 8) & 0xFFu), int((ole >> 16) & 0xFFu));
}

}  // namespace kurvex
