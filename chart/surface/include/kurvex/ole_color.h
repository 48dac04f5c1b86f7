#pragma once
// The one place where a chart colour becomes a Qt colour.

#include <QColor>
#include <QPalette>

#include <kurvex/primitives.h>

namespace kurvex {

inline constexpr OleColor kSystemColorBit = 0x80000000u;

// 0x00BBGGRR is an RGB colour; with the top bit set the low bits number a system colour,
// which `palette` supplies (0x80000018, the tool-tip background, is ToolTipBase).
QColor colorFromOle(OleColor ole, const QPalette& palette);

// The same, without building a QColor for the common RGB case: painting asks per shape.
inline QRgb rgbFromOle(OleColor ole, const QPalette& palette)
{
    if ((ole & kSystemColorBit) != 0)
        return colorFromOle(ole, palette).rgb();
    return qRgb(int(ole & 0xFFu), int((ole >> 8) & 0xFFu), int((ole >> 16) & 0xFFu));
}

}  // namespace kurvex
