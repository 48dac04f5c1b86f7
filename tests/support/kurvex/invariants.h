#pragma once
// A self-check of the picture a completed point-count put leaves, read through the
// published members only. Used by the tests and the fuzz target.

#include <string>

#include <kurvex/chart.h>

namespace kurvex {

// Empty when every invariant of a ready chart holds, else what is broken.
std::string brokenInvariant(const Chart& chart);

}  // namespace kurvex
