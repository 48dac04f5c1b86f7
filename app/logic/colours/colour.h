#pragma once
// Colours as the screen shows them (sRGB), and the measures that keep text readable on them.

#include <cstdint>

namespace titrava {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The least contrast that WCAG 2 asks of normal text against its background (level AA).
inline constexpr double kMinimumTextContrast = 4.5;

// WCAG 2 relative luminance, 0 for black to 1 for white.
double relativeLuminance(Rgb colour);

// WCAG 2 contrast ratio, (lighter + 0.05) / (darker + 0.05): 1 to 21, the same either way round.
double contrastRatio(Rgb a, Rgb b);

// Black or white, whichever contrasts more with the fill. One of them always reaches 4.58:1,
// so text in it keeps kMinimumTextContrast on any fill.
Rgb textColourOn(Rgb fill);

// CIE 1976 L*a*b* under D65, the space in which lightness (L*, 0 to 100) is judged.
struct CieLab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};
CieLab cieLab(Rgb colour);
// The same for sRGB components given from 0 to 1, as colour maps are published.
CieLab cieLab(double red, double green, double blue);

}  // namespace titrava
