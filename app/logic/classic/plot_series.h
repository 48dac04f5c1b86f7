#pragma once
// The period and group series behind the data table window's charts.

#include <logic/elements/module1.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

struct PlotPoint {
    std::int16_t number = 0;        // 1-based index handed to the chart
    std::int16_t atomicNumber = 0;  // the element the point stands for
    float value = 0.0f;             // 0 when missing
    bool missing = false;           // empty cell or no leading number: draw a gap
    std::string valueText;          // the cell as stored, possibly empty
    float markerSize = 2.0f;        // 4 for the marked element, 2 for the others
};

struct PlotSeries {
    std::string heading;  // field 0 of the property record
    std::vector<PlotPoint> points;
    float max = 0.0f;  // largest present value; 0 with none present
    float min = 0.0f;  // smallest present value; 0 with none present
    float upper = 0.0f;
    float lower = 0.0f;
    // Title, "Max: ", "Min: " and one line per point, each ending in CR, in the user's language
    // and the region's form: "(3) Sodium:0.97".
    std::string listText;
};

// Period class 1..7 of atomic number n.
std::int16_t classifyPeriod(int n);

// First and last atomic number of the period series for a PeriodCode. Period 7 runs from radon
// to the last element, so that every element of it that can be clicked is on its own plot.
struct PeriodRange {
    int first = 0;
    int last = 0;
};
PeriodRange periodRangeOf(int periodCode);

struct PlotCaptions {
    std::string period;  // "Periods 1 and 2" or "Period <n>"
    std::string group;   // "Group <n>"
};

// Sets PeriodCode and SelectedGroup for element n, clicked in properties mode, and returns the
// two captions.
PlotCaptions selectElementForPlots(Module1& m, int n);

// The record Plot! draws for the text in the property box: the one whose heading, stored or as
// the user's language shows it, is that text, else the atomic masses, as while a heading is only
// partly typed.
int recordToPlot(const Module1& m, std::string_view text);

// Series over the period range of `periodCode`, and over the members of `group`, as
// selectElementForPlots stored them; `markedElement` (the element last clicked, in either mode)
// gets the large marker where it is a point. decimalSeparator is used for the list's numbers.
PlotSeries buildPeriodSeries(const Module1& m, int record, int periodCode, int markedElement,
                             char decimalSeparator = '.');
PlotSeries buildGroupSeries(const Module1& m, int record, int group, int markedElement,
                            char decimalSeparator = '.');

}  // namespace titrava
