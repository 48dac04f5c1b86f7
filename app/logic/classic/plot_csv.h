#pragma once
// The plotted data and the whole element table as CSV, for spreadsheets.

#include <logic/classic/plot_series.h>
#include <logic/elements/module1.h>

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// A series with the words that say which one it is: "Period 4", "Periods 1 and 2", "Group 8".
struct LabelledSeries {
    const PlotSeries* series = nullptr;
    std::string label;
};

// A header line, then one row per point in plotting order: point number, atomic number,
// symbol, name, the value as a plain number with a point (empty when missing) and the stored
// text when it differs from that number. One series names itself in the value's heading;
// several get a leading "Series" column.
std::string plotCsv(const Module1& m, const std::vector<LabelledSeries>& series);

// One row per element 1 to 118, one column per record, each cell as stored.
std::string elementTableCsv(const Module1& m);

// A file name from words: "Period 4", "Melting point /K" give "period-4-melting-point".
// Units after a slash and anything not a letter or digit are left out.
std::string readableFileName(std::string_view label, std::string_view heading);

}  // namespace titrava
