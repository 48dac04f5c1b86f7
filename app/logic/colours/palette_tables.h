#pragma once
// The published colour maps, as generated from their source package.

#include <array>

namespace titrava::detail {

// 256 entries of red, green and blue from 0 to 1, the lowest value first.
using PaletteTable = std::array<std::array<double, 3>, 256>;

extern const PaletteTable kViridis;
extern const PaletteTable kCividis;

}  // namespace titrava::detail
