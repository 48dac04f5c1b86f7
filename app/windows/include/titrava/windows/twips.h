#pragma once
// Window layouts are written in twips and colours as OLE colours; these are the only
// places where either becomes a Qt value.

#include <QColor>
#include <QRect>
#include <QWidget>
#include <cstdint>

namespace titrava {

// 15 twips to one device-independent pixel; Qt's high-DPI scaling does the rest.
constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect twipsRect(int x, int y, int width, int height);

// Places a widget at x,y with the given size, all in twips, relative to its parent.
void placeTwips(QWidget* widget, int x, int y, int width, int height);

// An RGB value 0x00BBGGRR, or with the top bit set, a system colour.
QColor oleColor(std::uint32_t value);

constexpr std::uint32_t rgb(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
           (static_cast<std::uint32_t>(blue) << 16);
}

// System colours the layouts name.
constexpr std::uint32_t kSysWindowBackground = 0x80000005u;
constexpr std::uint32_t kSysToolTipBackground = 0x80000018u;

}  // namespace titrava
