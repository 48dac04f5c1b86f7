#pragma once
// Where a value lies on a chart of height H: a ratio r (0 the bottom edge, 1 the top), then
// y = H - r * H, every step in single precision and checked for a floating-point fault.

#include <cstdint>

#include <kurvex/outcome.h>

namespace kurvex {

// Upper = Lower = 0 is percentage mode. A division by zero, overflow or invalid operation
// in any step is Overflow, and the result is left alone.
Outcome valueToRatio(float value, float upper, float lower, float& ratio);
Outcome ratioToY(float ratio, float height, float& y);

// Narrows a 32-bit code to the 16 bits a primitive holds; false when it does not fit.
bool narrowCode(std::int32_t code, std::int16_t& out);

// Rounds to the nearest integer, halves to even, saturating at the int32 range.
std::int32_t roundHeight(float height);

}  // namespace kurvex
