#include <logic/classic/plot_request.h>

#include <logic/elements/element_symbols.h>
#include <logic/elements/element_table.h>
#include <logic/text/translate.h>

#include <charconv>

namespace titrava {

std::vector<std::string> plottedHeadings(const Module1& m)
{
    std::vector<std::string> headings;
    for (const int record : m.Records.plotted)
        headings.emplace_back(headingOf(m, record));
    return headings;
}

Result<int> elementOf(std::string_view text)
{
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        if (n >= 1 && n <= kElementCount)
            return n;
    } else if (const Result<int> symbol = atomicNumberOf(text)) {
        return *symbol;
    }
    return fail(fillText(translate("Plot", "%1 is no element: give a symbol such as Fe or a "
                                           "number from 1 to %2"),
                         {text, std::to_string(kElementCount)}));
}

ElementPlots buildElementPlots(Module1& m, int element, int record, char decimalSeparator)
{
    ElementPlots plots;
    plots.captions = selectElementForPlots(m, element);
    plots.period = buildPeriodSeries(m, record, m.PeriodCode, element, decimalSeparator);
    plots.group = buildGroupSeries(m, record, m.SelectedGroup, element, decimalSeparator);
    return plots;
}

}  // namespace titrava
