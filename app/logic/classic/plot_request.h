#pragma once
// A plot asked for by words, as the command line takes it: a property's heading and an
// element's symbol or atomic number.

#include <logic/classic/plot_series.h>
#include <logic/elements/module1.h>
#include <logic/numbers/result.h>

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// The headings the data table window offers to plot (m.Records.plotted), in record order.
std::vector<std::string> plottedHeadings(const Module1& m);

// The atomic number written as a symbol ("Fe") or a number ("26"); when no element is,
// "Xy is no element: give a symbol such as Fe or a number from 1 to 118".
Result<int> elementOf(std::string_view text);

// Both plots of one property for one element, with the captions that name them.
struct ElementPlots {
    PlotCaptions captions;
    PlotSeries period;
    PlotSeries group;
};

// Selects `element` in m, as a click in properties mode does, and builds both series with it
// marked.
ElementPlots buildElementPlots(Module1& m, int element, int record, char decimalSeparator);

}  // namespace titrava
