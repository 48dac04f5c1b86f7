#include <logic/titration/convention_titration.h>

#include <logic/equations/equation.h>
#include <logic/formula/convention_mass.h>
#include <logic/numbers/significant_figures.h>
#include <logic/text/translate.h>

#include <numeric>

namespace titrava {

void applyConvention(const Convention& c, TitreOptions& options)
{
    options.units = volumeUnitTexts(c.volumeUnits);
    options.tolerance = c.titreTolerance();
}

void applyConvention(const Convention& c, TitrationData& data)
{
    data.units = volumeUnitTexts(c.volumeUnits);
    data.rounding = c.resultRounding;
}

Result<AnalyteMolarMass> analyteMolarMass(const Module1& m, std::string_view formula,
                                          char decimalSeparator, const Convention& c)
{
    auto mass = computeFormulaMass(m, formula, decimalSeparator, c);
    if (!mass)
        return fail(
            fillText(translate("Titration", "The molar mass of %1 cannot be worked out: %2."),
                     {formula, mass.failure().message}));
    AnalyteMolarMass result;
    // The value the working shows, so that the mass concentration follows from it.
    result.molarMass = roundHalfUp(mass->molarMass, mass->decimals);
    result.text = mass->molarMassText;
    result.working = formulaMassWorking(*mass, c).lines;
    return result;
}

Result<EquationRatio> moleRatioFromEquation(std::string_view equation, std::string_view titrant,
                                            std::string_view analyte)
{
    auto balanced = balanceEquation(equation);
    if (!balanced)
        return balanced.failure();
    const Equation& e = balanced->equation;
    auto t = findSpecies(e, titrant);
    if (!t)
        return t.failure();
    auto a = findSpecies(e, analyte);
    if (!a)
        return a.failure();
    if (*t == *a)
        return fail(fillText(
            translate("Titration", "The titrant and the analyte are the same species, %1."),
            {e.species[*t].printed}));
    for (const std::size_t i : {*t, *a})
        if (e.species[i].product || e.species[i].electron)
            return fail(fillText(translate("Titration", "%1 is not a reactant of the equation: "
                                                        "the titrant and the analyte react."),
                                 {e.species[i].printed}));
    const auto ct = balanced->coefficients[*t];
    const auto ca = balanced->coefficients[*a];
    const auto divisor = std::gcd(ct, ca);
    if (ct / divisor > kMaxRatioTerm || ca / divisor > kMaxRatioTerm)
        return fail(fillText(translate("Titration", "The mole ratio %1:%2 has a term above %3."),
                             {std::to_string(ct / divisor), std::to_string(ca / divisor),
                              std::to_string(kMaxRatioTerm)}));
    EquationRatio r;
    r.ratio = {static_cast<int>(ct / divisor), static_cast<int>(ca / divisor)};
    r.equation = printedEquation(*balanced);
    r.titrant = e.species[*t].printed;
    r.analyte = e.species[*a].printed;
    return r;
}

}  // namespace titrava
