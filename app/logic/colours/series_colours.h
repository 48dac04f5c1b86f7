#pragma once
// Colours for a chart's series, told apart also in colour-blind vision and each keeping a
// contrast of at least 3:1 (what WCAG 2 asks of graphics) against a light or a dark background.

#include <logic/colours/colour.h>

#include <cstddef>

namespace titrava {

inline constexpr double kMinimumGraphicContrast = 3.0;

// The colour of series `index` on `background`; after the sixth the colours come round again.
Rgb seriesColour(std::size_t index, Rgb background);

}  // namespace titrava
