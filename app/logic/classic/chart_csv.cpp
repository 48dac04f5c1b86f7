#include <logic/classic/chart_csv.h>

#include <logic/files/csv.h>
#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <vector>

namespace titrava {

std::string chartCsv(std::span<const ChartCsvSeries> series, std::string_view xHeading,
                     std::string_view yHeading)
{
    const bool several = series.size() > 1;
    const bool named = std::any_of(series.begin(), series.end(), [](const ChartCsvSeries& s) {
        return std::any_of(s.points.begin(), s.points.end(),
                           [](const ChartPoint& p) { return !p.name.empty(); });
    });
    std::vector<std::string> fields;
    if (several)
        fields.push_back(translate("ChartCsv", "Series"));
    if (named)
        fields.push_back(translate("ChartCsv", "Point"));
    fields.emplace_back(xHeading);
    fields.emplace_back(yHeading);
    std::string csv = csvRow(fields);
    for (const ChartCsvSeries& s : series) {
        for (const ChartPoint& p : s.points) {
            fields.clear();
            if (several)
                fields.emplace_back(s.name);
            if (named)
                fields.push_back(p.name);
            fields.push_back(formatDouble(p.x, '.'));
            fields.push_back(p.y ? formatDouble(*p.y, '.') : std::string());
            csv += csvRow(fields);
        }
    }
    return csv;
}

}  // namespace titrava
