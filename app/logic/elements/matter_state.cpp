/*
 * Decides an element's state from optional melting and boiling points, names states for the
 * command line and for the user, and reads a typed kelvin value with a range check.
 */
#include <logic/elements/matter_state.h>

#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

namespace titrava {

MatterState stateAt(std::optional<double> meltingPoint, std::optional<double> boilingPoint,
                    double kelvin)
{
    // Sublimation is tested first, so melting 1090, boiling 887 and 900 K give Gas without
    // reaching the liquid case.
    if (meltingPoint && boilingPoint && *boilingPoint <= *meltingPoint)
        return kelvin < *boilingPoint ? MatterState::Solid : MatterState::Gas;
    if (meltingPoint && kelvin < *meltingPoint)
        return MatterState::Solid;
    if (boilingPoint && kelvin >= *boilingPoint)
        return MatterState::Gas;
    // Here kelvin lies from the melting point to below the boiling point: 273.15, 373.15 and
    // 298.15 give Liquid.
    if (meltingPoint && boilingPoint)
        return MatterState::Liquid;
    return MatterState::Unknown;
}

std::string_view stateKey(MatterState state)
{
    switch (state) {
    case MatterState::Solid:
        return "solid";
    case MatterState::Liquid:
        return "liquid";
    case MatterState::Gas:
        return "gas";
    case MatterState::Unknown:
        break;
    }
    return "unknown";
}

std::string stateName(MatterState state)
{
    switch (state) {
    case MatterState::Solid:
        return translate("MatterState", "Solid");
    case MatterState::Liquid:
        return translate("MatterState", "Liquid");
    case MatterState::Gas:
        return translate("MatterState", "Gas");
    case MatterState::Unknown:
        break;
    }
    return translate("MatterState", "Unknown state");
}

Result<double> readKelvin(std::string_view text, char decimalSeparator)
{
    // Blank text is refused by this check on its own, whatever readInputNumber does with it.
    const auto blank = text.find_first_not_of(" \t") == std::string_view::npos;
    const Result<double> number = readInputNumber(text, decimalSeparator);
    if (blank || !number)
        return fail(
            fillText(translate("MatterState", "\"%1\" is not a temperature in kelvin."), {text}));
    // Both ends are allowed: 0 and 6000 K pass, while 6000.5 fails.
    if (*number < 0.0 || *number > kHighestTemperature)
        return fail(fillText(
            translate("MatterState", "A temperature must lie between 0 and %1 K, not %2 K."),
            {formatDouble(kHighestTemperature, decimalSeparator),
             formatDouble(*number, decimalSeparator)}));
    return *number;
}

}  // namespace titrava
