#pragma once
// The logic's colours (Rgb, contrast ratios) and Qt's, in one place for every window.

#include <logic/colours/colour.h>

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace titrava {

inline Rgb rgbOf(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

inline QColor qtColour(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// A red for refusals that reads on the window's background, light or dark.
inline QColor errorColour(const QPalette& palette)
{
    const QColor dark(0xB0, 0x00, 0x20);
    const QColor light(0xFF, 0x8A, 0x80);
    const Rgb background = rgbOf(palette.color(QPalette::Window));
    return contrastRatio(rgbOf(dark), background) >= contrastRatio(rgbOf(light), background)
               ? dark
               : light;
}

}  // namespace titrava
