#include <logic/equations/convention_reaction.h>

#include <logic/elements/element_symbols.h>
#include <logic/elements/element_table.h>
#include <logic/formula/convention_mass.h>
#include <logic/text/translate.h>

#include <memory>

namespace titrava {

ReactionSettings reactionSettings(const Module1& m, const Convention& c, char decimalSeparator)
{
    // Shared, so that copies of the settings do not copy the convention's tables.
    const auto convention = std::make_shared<const Convention>(c);
    const Module1* table = &m;
    ReactionSettings s;
    s.molarMass = [table, convention, decimalSeparator](const Formula& f) -> Result<double> {
        auto mass = computeFormulaMass(*table, f.plain, decimalSeparator, *convention);
        if (!mass)
            return fail(fillText(
                translate("ReactingQuantities", "The molar mass of %1 cannot be worked out: %2."),
                {f.plain, mass.failure().message}));
        return mass->molarMass;
    };
    s.molarMassText = [table, convention, decimalSeparator](const Formula& f) -> std::string {
        const auto mass = computeFormulaMass(*table, f.plain, decimalSeparator, *convention);
        return mass ? mass->molarMassText : std::string();
    };
    s.atomicMassLine = [table, convention, decimalSeparator](int n) -> std::string {
        const bool set = convention->dataSheetMasses() || convention->massOverrides.count(n) > 0;
        if (!set)
            return {};
        const std::string mass =
            conventionMassText(*convention, n, atomicMassText(*table, n), decimalSeparator);
        return mass.empty() ? std::string() : atomicMassLine(elementSymbol(n), mass, *convention);
    };
    s.molarVolume = c.molarVolume();
    s.molarVolumeText = c.molarVolumeText;
    s.conventionName = c.name;
    s.volumeUnits = c.volumeUnits;
    s.rounding = c.resultRounding;
    s.minimumFigures = c.minimumFigures;
    s.decimalSeparator = decimalSeparator;
    return s;
}

}  // namespace titrava
