#include <titrava/logic/plot_series.h>

#include <titrava/logic/element_table.h>
#include <titrava/logic/numbers.h>

#include <algorithm>

namespace titrava {
namespace {

constexpr int kLastGroupField = 120;
constexpr float kSelectedMarker = 4.0f;
constexpr float kOtherMarker = 2.0f;

PlotPoint makePoint(const Module1& m, int record, int atomicNumber, std::size_t index)
{
    PlotPoint p;
    p.number = static_cast<std::int16_t>(index + 1);
    p.atomicNumber = static_cast<std::int16_t>(atomicNumber);
    p.valueText = std::string(m.ElementTable.text(record, atomicNumber));
    const auto value = readCellNumber(p.valueText);
    p.missing = !value.has_value();
    p.value = value.value_or(0.0f);
    p.markerSize = atomicNumber == m.SelectedElement ? kSelectedMarker : kOtherMarker;
    return p;
}

void computeWindow(PlotSeries& s)
{
    bool any = false;
    for (const auto& p : s.points) {
        if (p.missing)
            continue;
        s.Max = any ? std::max(s.Max, p.value) : p.value;
        s.Min = any ? std::min(s.Min, p.value) : p.value;
        any = true;
    }
    const float range = s.Max - s.Min;
    const double d = range * 0.1;
    s.Upper = static_cast<float>(s.Max + d);
    s.Lower = static_cast<float>(s.Min - d);
}

void writeList(const Module1& m, PlotSeries& s, std::string_view title, char separator)
{
    std::string& t = s.listText;
    t = std::string(title) + s.heading + '\r';
    t += "Max: " + formatSingle(s.Max, separator) + '\r';
    t += "Min: " + formatSingle(s.Min, separator) + '\r';
    for (const auto& p : s.points) {
        t += '(' + std::to_string(p.number) + ") ";
        t += elementName(m, p.atomicNumber);
        t += ':' + p.valueText + '\r';
    }
}

PlotSeries buildSeries(const Module1& m, int record, const std::vector<int>& elements,
                       std::string_view title, char separator)
{
    PlotSeries s;
    s.heading = std::string(headingOf(m, record));
    for (std::size_t k = 0; k < elements.size(); ++k)
        s.points.push_back(makePoint(m, record, elements[k], k));
    computeWindow(s);
    writeList(m, s, title, separator);
    return s;
}

}  // namespace

std::int16_t classifyPeriod(int n)
{
    if (n == 1 || n == 2)
        return 1;
    if (n > 2 && n <= 10)
        return 2;
    if (n > 10 && n < 19)
        return 3;
    if (n > 18 && n < 37)
        return 4;
    if (n > 36 && n < 55)
        return 5;
    if (n > 54 && n < 87)
        return 6;
    return 7;
}

PeriodRange periodRangeOf(int periodCode)
{
    switch (periodCode) {
    case 1:
    case 2:
        return {1, 11};
    case 3:
        return {10, 19};
    case 4:
        return {18, 37};
    case 5:
        return {36, 55};
    case 6:
        return {54, 87};
    default:
        return {86, kElementCount};
    }
}

PlotCaptions selectElementForPlots(Module1& m, int n)
{
    m.PeriodCode = classifyPeriod(n);
    m.SelectedGroup = groupOf(m, n);
    PlotCaptions c;
    c.group = "Group " + std::to_string(m.SelectedGroup);
    c.period = m.PeriodCode <= 2 ? "Periods 1 and 2" : "Period " + std::to_string(m.PeriodCode);
    return c;
}

int recordToPlot(const Module1& m, std::string_view text)
{
    const Result<int> record = recordOf(m, text);
    return record ? *record : m.Records.mass.value_or(0);
}

PlotSeries buildPeriodSeries(const Module1& m, int record, char decimalSeparator)
{
    const PeriodRange range = periodRangeOf(m.PeriodCode);
    std::vector<int> elements;
    for (int i = range.first; i <= range.last; ++i)
        elements.push_back(i);
    return buildSeries(m, record, elements, "Periodic data for ", decimalSeparator);
}

PlotSeries buildGroupSeries(const Module1& m, int record, char decimalSeparator)
{
    std::vector<int> members;
    for (int i = 1; i <= kLastGroupField; ++i)
        if (groupOf(m, i) == m.SelectedGroup)
            members.push_back(i);
    return buildSeries(m, record, members, "Group data for ", decimalSeparator);
}

}  // namespace titrava
