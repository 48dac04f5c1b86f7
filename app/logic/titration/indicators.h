#pragma once
// Acid-base indicators and the pH range over which each changes colour.

#include <logic/numbers/result.h>

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

struct Indicator {
    std::string name;  // the standard ones as TITRAVA_TEXT_NOOP("Titration", ...) marks them
    double lowPh = 0;
    double highPh = 0;
    std::string acidColour;  // below lowPh; empty for one a user adds
    std::string alkaliColour;
};

// Methyl orange 3.1-4.4, methyl red 4.4-6.2, bromothymol blue 6.0-7.6, phenolphthalein 8.2-10.0.
const std::vector<Indicator>& standardIndicators();

// One a user adds: a name, and the low and high ends of its range (low below high, both from
// -2 to 16).
Result<Indicator> readIndicator(std::string_view name, std::string_view lowPh,
                                std::string_view highPh, char decimalSeparator);

}  // namespace titrava
