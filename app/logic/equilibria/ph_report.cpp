#include <logic/equilibria/ph_report.h>

#include <logic/numbers/numbers.h>
#include <logic/numbers/significant_figures.h>
#include <logic/text/translate.h>
#include <logic/titration/charge_balance.h>
#include <logic/titration/titration_input.h>
#include <logic/titration/titration_text.h>

#include <cmath>

namespace titrava {
namespace {

const char* const kConcentration = TITRAVA_TEXT_NOOP("Titration", "the concentration");
const char* const kPka = TITRAVA_TEXT_NOOP("Titration", "the pKa values");
const char* const kMeasuredPh = TITRAVA_TEXT_NOOP("Titration", "the measured pH");

// What each approximation takes as known, as the line beside the exact pH names it.
const char* approximationText(PhApproximation a)
{
    switch (a) {
    case PhApproximation::StrongAcid:
        return "[H⁺] = c";
    case PhApproximation::StrongBase:
        return "[OH⁻] = c";
    case PhApproximation::WeakAcid:
        return "[H⁺] = √(Ka c)";
    case PhApproximation::WeakBase:
        return "[OH⁻] = √(Kb c)";
    }
    return "";
}

std::vector<std::string> solutionLines(const PhAnswer& a, char separator)
{
    const auto ph = [separator](double v) { return formatFixed(v, 2, separator); };
    const auto fine = [separator](double v) { return formatFixed(v, 3, separator); };
    const auto molar = [separator](double v) { return formatSignificant(v, 3, separator); };
    return {
        fillText(translate("Equilibria", "pH: %1"), {ph(a.ph)}),
        fillText(translate("Equilibria", "pOH: %1"), {ph(a.poh())}),
        fillText(translate("Equilibria", "[H⁺] = %1 mol/dm³, [OH⁻] = %2 mol/dm³"),
                 {molar(a.hydrogenIons()), molar(a.hydroxideIons())}),
        fillText(translate("Equilibria", "Approximation %1: pH %2; exact, from the charge "
                                         "balance with water's ions: pH %3; difference %4"),
                 {approximationText(a.approximation), fine(a.approximatePh), fine(a.ph),
                  fine(std::fabs(a.approximatePh - a.ph))}),
        fillText(translate("Equilibria", "Kw = %1 mol² dm⁻⁶ at 25 °C"),
                 {formatSignificant(kWaterIonProduct, 2, separator)}),
    };
}

std::vector<std::string> measuredLines(const MeasuredKa& k, char separator)
{
    const auto molar = [separator](double v) { return formatSignificant(v, 3, separator); };
    return {
        fillText(translate("Equilibria", "Ka: %1 mol/dm³"), {molar(k.ka)}),
        fillText(translate("Equilibria", "pKa: %1"), {formatFixed(k.pka(), 2, separator)}),
        fillText(translate("Equilibria", "Approximation Ka = [H⁺]² / c: %1 mol/dm³"),
                 {molar(k.approximateKa)}),
    };
}

Result<Solute> readSolute(const PhRequest& r)
{
    const auto c = titration::readPositive(r.concentration, r.decimalSeparator, kConcentration);
    if (!c)
        return c.failure();
    auto pka = readNumberList(r.pka, r.decimalSeparator, kPka);
    if (!pka)
        return pka.failure();
    return Solute{r.solute, c->value, *std::move(pka)};
}

}  // namespace

PhReport phReport(const PhRequest& request)
{
    PhReport report;
    const auto solute = readSolute(request);
    if (!solute) {
        report.refusal = solute.failure().message;
        return report;
    }
    if (request.question == PhQuestion::Solution) {
        auto answer = solutionPh(*solute);
        if (!answer) {
            report.refusal = answer.failure().message;
            return report;
        }
        report.lines = solutionLines(*answer, request.decimalSeparator);
        report.answer = *answer;
        return report;
    }
    const auto ph = titration::readDatum(request.measuredPh, request.decimalSeparator);
    if (!ph) {
        report.refusal = titration::notANumber(kMeasuredPh, request.measuredPh).message;
        return report;
    }
    auto measured = kaFromPh(solute->concentration, ph->value);
    if (!measured) {
        report.refusal = measured.failure().message;
        return report;
    }
    report.lines = measuredLines(*measured, request.decimalSeparator);
    report.measured = *measured;
    return report;
}

std::string reportLinesText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace titrava
