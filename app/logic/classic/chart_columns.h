#pragma once
// A series laid out for a chart control whose points stand evenly spaced from its left edge to
// its right: each sample on a column of such a grid, lines from sample to sample through the
// columns between them, and gaps where a value is missing. Samples evenly spaced, or on whole
// multiples of a common spacing (the atomic numbers of a group), get columns of their own
// exactly; any others stand on a fine grid, at most half a column from where they lie.

#include <cstddef>
#include <span>
#include <vector>

namespace titrava {

// Where a sample lies, as fractions of the axes (0 to 1 from end to end); y is NaN where the
// value is missing or cannot be shown.
struct SeriesSample {
    double x = 0;
    double y = 0;
};

// The fine grid's columns; a grid of exact columns has no more.
inline constexpr std::size_t kFineColumns = 4096;
// What a control takes at most, room at the ends included.
inline constexpr std::size_t kMostColumns = 32767;
// How far beyond the axis (in axis lengths) a y is kept, so that single precision holds it.
inline constexpr double kFarthestY = 1000;

struct SeriesColumns {
    double left = 0;                     // x of the first column, as a fraction of the x axis
    double right = 0;                    // x of the last column
    std::vector<double> y;               // each column's y, NaN where nothing is drawn
    std::vector<std::ptrdiff_t> sample;  // the sample standing on the column, or -1
    std::vector<bool> joined;            // whether segment j, from column j to j + 1, is drawn
    std::size_t columns() const { return y.size(); }
};

// Samples in any order; they are drawn from left to right. Those beyond the x axis' ends are
// left out, a line running out to an end cut there. `width` is the x axis' length and
// `margin` the room (both in pixels) kept free of samples at either end of the grid, so that
// a marker on the first or last sample is drawn whole. No samples within the axis: no columns.
SeriesColumns layOutColumns(std::span<const SeriesSample> samples, bool lines, double width,
                            double margin);

}  // namespace titrava
