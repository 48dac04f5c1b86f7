#pragma once
// The series a chart shows, as CSV for spreadsheets (the writer of csv.h).

#include <logic/numbers/chart_point.h>

#include <span>
#include <string>
#include <string_view>

namespace titrava {

struct ChartCsvSeries {
    std::string_view name;
    std::span<const ChartPoint> points;
};

// A header, then one row per point, series after series, each in its own order: the
// series' name when there are several, the point's name when any point has one, then x and y
// as plain numbers with a point (y empty where it is missing). The headings of x and y are
// the axes' titles with their units.
std::string chartCsv(std::span<const ChartCsvSeries> series, std::string_view xHeading,
                     std::string_view yHeading);

}  // namespace titrava
