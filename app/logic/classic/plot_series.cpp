#include <logic/classic/plot_series.h>

#include <logic/elements/element_names.h>
#include <logic/elements/element_table.h>
#include <logic/elements/record_headings.h>
#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <algorithm>

namespace titrava {
namespace {

constexpr int kLastGroupField = 120;
constexpr float kSelectedMarker = 4.0f;
constexpr float kOtherMarker = 2.0f;

PlotPoint makePoint(const Module1& m, int record, int atomicNumber, std::size_t index,
                    int markedElement)
{
    PlotPoint p;
    p.number = static_cast<std::int16_t>(index + 1);
    p.atomicNumber = static_cast<std::int16_t>(atomicNumber);
    p.valueText = std::string(m.ElementTable.text(record, atomicNumber));
    const auto value = readCellNumber(p.valueText);
    p.missing = !value.has_value();
    p.value = value.value_or(0.0f);
    p.markerSize = atomicNumber == markedElement ? kSelectedMarker : kOtherMarker;
    return p;
}

void computeWindow(PlotSeries& s)
{
    bool any = false;
    for (const auto& p : s.points) {
        if (p.missing)
            continue;
        s.max = any ? std::max(s.max, p.value) : p.value;
        s.min = any ? std::min(s.min, p.value) : p.value;
        any = true;
    }
    const float range = s.max - s.min;
    const double d = range * 0.1;
    s.upper = static_cast<float>(s.max + d);
    s.lower = static_cast<float>(s.min - d);
}

// title: a pattern with the heading as %1.
void writeList(const Module1& m, PlotSeries& s, const char* title, char separator)
{
    std::string& t = s.listText;
    t = fillText(translate("Plot", title), {shownHeading(s.heading)}) + '\r';
    t += fillText(translate("Plot", "Max: %1"), {formatSingle(s.max, separator)}) + '\r';
    t += fillText(translate("Plot", "Min: %1"), {formatSingle(s.min, separator)}) + '\r';
    for (const auto& p : s.points) {
        t += fillText(translate("Plot", "(%1) %2:%3"),
                      {std::to_string(p.number), shownElementName(m, p.atomicNumber),
                       regionalText(p.valueText, separator)}) +
             '\r';
    }
}

PlotSeries buildSeries(const Module1& m, int record, const std::vector<int>& elements,
                       int markedElement, const char* title, char separator)
{
    PlotSeries s;
    s.heading = std::string(headingOf(m, record));
    for (std::size_t k = 0; k < elements.size(); ++k)
        s.points.push_back(makePoint(m, record, elements[k], k, markedElement));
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
    c.group = fillText(translate("Plot", "Group %1"), {std::to_string(m.SelectedGroup)});
    c.period = m.PeriodCode <= 2
                   ? translate("Plot", "Periods 1 and 2")
                   : fillText(translate("Plot", "Period %1"), {std::to_string(m.PeriodCode)});
    return c;
}

int recordToPlot(const Module1& m, std::string_view text)
{
    const std::optional<int> record = recordByShownHeading(m, text);
    return record ? *record : m.Records.mass.value_or(0);
}

PlotSeries buildPeriodSeries(const Module1& m, int record, int periodCode, int markedElement,
                             char decimalSeparator)
{
    const PeriodRange range = periodRangeOf(periodCode);
    std::vector<int> elements;
    for (int i = range.first; i <= range.last; ++i)
        elements.push_back(i);
    return buildSeries(m, record, elements, markedElement,
                       TITRAVA_TEXT_NOOP("Plot", "Periodic data for %1"), decimalSeparator);
}

PlotSeries buildGroupSeries(const Module1& m, int record, int group, int markedElement,
                            char decimalSeparator)
{
    std::vector<int> members;
    for (int i = 1; i <= kLastGroupField; ++i)
        if (groupOf(m, i) == group)
            members.push_back(i);
    return buildSeries(m, record, members, markedElement,
                       TITRAVA_TEXT_NOOP("Plot", "Group data for %1"), decimalSeparator);
}

}  // namespace titrava
