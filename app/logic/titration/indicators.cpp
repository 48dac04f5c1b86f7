#include "titration_text.h"

#include <logic/text/translate.h>
#include <logic/titration/indicators.h>

namespace titrava {

const std::vector<Indicator>& standardIndicators()
{
    static const std::vector<Indicator> indicators = {
        {TITRAVA_TEXT_NOOP("Titration", "methyl orange"), 3.1, 4.4,
         TITRAVA_TEXT_NOOP("Titration", "red"), TITRAVA_TEXT_NOOP("Titration", "yellow")},
        {TITRAVA_TEXT_NOOP("Titration", "methyl red"), 4.4, 6.2,
         TITRAVA_TEXT_NOOP("Titration", "red"), TITRAVA_TEXT_NOOP("Titration", "yellow")},
        {TITRAVA_TEXT_NOOP("Titration", "bromothymol blue"), 6.0, 7.6,
         TITRAVA_TEXT_NOOP("Titration", "yellow"), TITRAVA_TEXT_NOOP("Titration", "blue")},
        {TITRAVA_TEXT_NOOP("Titration", "phenolphthalein"), 8.2, 10.0,
         TITRAVA_TEXT_NOOP("Titration", "colourless"), TITRAVA_TEXT_NOOP("Titration", "pink")},
    };
    return indicators;
}

Result<Indicator> readIndicator(std::string_view name, std::string_view lowPh,
                                std::string_view highPh, char decimalSeparator)
{
    name = titration::trimmed(name);
    if (name.empty())
        return fail(translate("Titration", "Give the indicator a name."));
    double ends[2] = {0, 0};
    const std::string_view texts[2] = {lowPh, highPh};
    for (int i = 0; i < 2; ++i) {
        const auto d = titration::readDatum(texts[i], decimalSeparator);
        if (!d)
            return titration::notANumber(
                i == 0 ? TITRAVA_TEXT_NOOP("Titration", "the low end of the colour change")
                       : TITRAVA_TEXT_NOOP("Titration", "the high end of the colour change"),
                texts[i]);
        if (d->value < -2 || d->value > 16)
            return fail(
                fillText(translate("Titration", "A pH of %1 is outside -2 to 16."), {d->text}));
        ends[i] = d->value;
    }
    if (!(ends[0] < ends[1]))
        return fail(fillText(
            translate("Titration", "The colour change must run from a lower to a higher pH: %1 to "
                                   "%2 does not."),
            {titration::trimmed(lowPh), titration::trimmed(highPh)}));
    return Indicator{std::string(name), ends[0], ends[1], {}, {}};
}

}  // namespace titrava
