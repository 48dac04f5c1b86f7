#include "titration_text.h"

#include <logic/numbers/numbers.h>
#include <logic/numbers/significant_figures.h>
#include <logic/text/translate.h>
#include <logic/titration/titration_calculation.h>

#include <algorithm>
#include <cmath>

namespace titrava {
namespace {

using titration::Datum;

const char* const kTitre = TITRAVA_TEXT_NOOP("Titration", "the titre");
const char* const kAliquot = TITRAVA_TEXT_NOOP("Titration", "the aliquot volume");
const char* const kKnownConcentration =
    TITRAVA_TEXT_NOOP("Titration", "the concentration of the known solution");
const char* const kMass = TITRAVA_TEXT_NOOP("Titration", "the mass of the primary standard");
const char* const kFlask = TITRAVA_TEXT_NOOP("Titration", "the volume of the flask");
const char* const kStandardMolarMass =
    TITRAVA_TEXT_NOOP("Titration", "the molar mass of the primary standard");
const char* const kUnknownMolarMass =
    TITRAVA_TEXT_NOOP("Titration", "the molar mass of the unknown");
const char* const kDilution = TITRAVA_TEXT_NOOP("Titration", "the dilution factor");

constexpr double kSmallPerLarge = 1000;

bool positive(double value)
{
    return value > 0 && std::isfinite(value);
}

// Reads and checks everything but the titre, and counts the significant figures of the data.
struct Inputs {
    Datum aliquot;
    std::optional<Datum> concentration;
    std::optional<Datum> mass;
    std::optional<Datum> flask;
    int figures = 15;
};

Result<Inputs> readInputs(const TitrationData& data)
{
    const char sep = data.decimalSeparator;
    Inputs in;
    auto aliquot = titration::readPositive(data.aliquot, sep, kAliquot);
    if (!aliquot)
        return aliquot.failure();
    in.aliquot = *aliquot;
    in.figures = in.aliquot.figures;
    if (data.standard) {
        auto mass = titration::readPositive(data.standard->mass, sep, kMass);
        if (!mass)
            return mass.failure();
        auto flask = titration::readPositive(data.standard->flaskVolume, sep, kFlask);
        if (!flask)
            return flask.failure();
        if (!positive(data.standard->molarMass))
            return titration::notPositive(kStandardMolarMass,
                                          formatDouble(data.standard->molarMass, sep));
        in.mass = *mass;
        in.flask = *flask;
        in.figures = std::min({in.figures, in.mass->figures, in.flask->figures});
    } else {
        auto c = titration::readPositive(data.knownConcentration, sep, kKnownConcentration);
        if (!c)
            return c.failure();
        in.concentration = *c;
        in.figures = std::min(in.figures, in.concentration->figures);
    }
    const auto& r = data.ratio;
    if (r.titrant < 1 || r.analyte < 1 || r.titrant > kMaxRatioTerm || r.analyte > kMaxRatioTerm)
        return fail(fillText(translate("Titration", "Write the mole ratio as two whole numbers, "
                                                    "titrant first, such as 1:2; “%1” is not one."),
                             {std::to_string(r.titrant) + ":" + std::to_string(r.analyte)}));
    if (!positive(data.dilutionFactor))
        return titration::notPositive(kDilution, formatDouble(data.dilutionFactor, sep));
    if (data.unknownMolarMass && !positive(*data.unknownMolarMass))
        return titration::notPositive(kUnknownMolarMass, formatDouble(*data.unknownMolarMass, sep));
    const auto& a = data.apparatus;
    for (const double u : {a.buretteReading, a.pipette, a.flask, a.balanceReading})
        if (!(u >= 0) || !std::isfinite(u))
            return fail(fillText(
                translate("Titration", "An apparatus uncertainty must be zero or more, not %1."),
                {formatDouble(u, sep)}));
    if (a.balanceReadings < 1)
        return fail(translate("Titration", "A mass is read off the balance at least once."));
    return in;
}

class Writer {
public:
    Writer(const TitrationData& data, int figures)
        : data_(data), sep_(data.decimalSeparator), figures_(std::max(3, figures + 1))
    {}

    // A computed value in the working: a figure more than the answer carries.
    std::string value(double v) const { return formatSignificant(v, figures_, sep_); }
    std::string exact(double v) const { return formatDouble(v, sep_); }
    // An apparatus figure as its maker prints it, to two decimals at least: 0.30, 0.005.
    std::string tolerance(double v) const
    {
        std::string text = formatDouble(v, sep_);
        if (text.find('E') != std::string::npos)
            return text;
        if (text.find(sep_) == std::string::npos)
            text += sep_;
        const auto decimals = text.size() - text.find(sep_) - 1;
        return decimals < 2 ? text + std::string(2 - decimals, '0') : text;
    }
    std::string percent(double p) const { return formatSignificant(p, 2, sep_); }

    // "20.0 cm³ = 20.0 ÷ 1000 = 0.0200 dm³", the digits kept.
    std::string toLarge(const std::string& text, int figures) const
    {
        const auto d = titration::readDatum(text, sep_);
        const double large = (d ? d->value : 0) / kSmallPerLarge;
        return fillText(
            translate("Titration", "%1 %2 = %1 ÷ 1000 = %3 %4"),
            {text, data_.units.small, formatSignificant(large, figures, sep_), data_.units.large});
    }
    std::string largeText(const std::string& text, int figures) const
    {
        const auto d = titration::readDatum(text, sep_);
        return formatSignificant((d ? d->value : 0) / kSmallPerLarge, figures, sep_);
    }

private:
    const TitrationData& data_;
    char sep_;
    int figures_;
};

std::string ratioLine(const std::string& found, const std::string& from, int times, int per,
                      const std::string& amount)
{
    if (times == per)
        return fillText(translate("Titration", "n(%1) = n(%2) = %3 mol"), {found, from, amount});
    if (per == 1)
        return fillText(translate("Titration", "n(%1) = n(%2) × %3 = %4 mol"),
                        {found, from, std::to_string(times), amount});
    if (times == 1)
        return fillText(translate("Titration", "n(%1) = n(%2) ÷ %3 = %4 mol"),
                        {found, from, std::to_string(per), amount});
    return fillText(translate("Titration", "n(%1) = n(%2) × %3 ÷ %4 = %5 mol"),
                    {found, from, std::to_string(times), std::to_string(per), amount});
}

std::string rounded(double value, const TitrationData& data, int figures)
{
    if (data.rounding.rule == ResultRounding::Rule::FixedDecimals) {
        const int decimals = std::clamp(data.rounding.decimals, 0, 15);
        return formatFixed(roundHalfUp(value, decimals), decimals, data.decimalSeparator);
    }
    return formatSignificant(value, figures, data.decimalSeparator);
}

// titre.figures sets the digits of its line in the large unit; titreFigures is what it counts
// towards the answer's figures (for a mean: those of the titres averaged).
Result<TitrationAnswer> compute(const Datum& titre, int titreFigures,
                                const std::string& meanWorking, const TitrationData& data)
{
    auto inputs = readInputs(data);
    if (!inputs)
        return inputs.failure();
    const Inputs& in = *inputs;
    const int figures = std::min(in.figures, titreFigures);
    const Writer w(data, figures);
    const std::string titrant =
        data.titrantName.empty() ? translate("Titration", "titrant") : data.titrantName;
    const std::string analyte =
        data.analyteName.empty() ? translate("Titration", "analyte") : data.analyteName;
    const bool analyteUnknown = data.unknown == UnknownSolution::Analyte;
    const std::string& known = analyteUnknown ? titrant : analyte;
    const std::string& unknown = analyteUnknown ? analyte : titrant;
    const std::string molar = concentrationUnit(data.units);
    const std::string large = data.units.large;

    TitrationAnswer answer;
    answer.titre = titre.value;
    answer.figures = figures;
    auto& lines = answer.working;
    if (!meanWorking.empty())
        lines.push_back(meanWorking);

    std::string knownText;
    if (data.standard) {
        const double n = in.mass->value / data.standard->molarMass;
        const double v = in.flask->value / kSmallPerLarge;
        answer.knownConcentration = n / v;
        lines.push_back(
            fillText(translate("Titration", "n(%1) = m ÷ M = %2 g ÷ %3 g mol⁻¹ = %4 mol"),
                     {known, in.mass->text, w.exact(data.standard->molarMass), w.value(n)}));
        lines.push_back(w.toLarge(in.flask->text, in.flask->figures));
        lines.push_back(fillText(translate("Titration", "c(%1) = n ÷ V = %2 mol ÷ %3 %4 = %5 %6"),
                                 {known, w.value(n), w.largeText(in.flask->text, in.flask->figures),
                                  large, w.value(answer.knownConcentration), molar}));
        knownText = w.value(answer.knownConcentration);
    } else {
        answer.knownConcentration = in.concentration->value;
        knownText = in.concentration->text;
    }

    const double titreLarge = titre.value / kSmallPerLarge;
    const double aliquotLarge = in.aliquot.value / kSmallPerLarge;
    const auto amountLine = [&](const std::string& name, const Datum& volume, double n) {
        return fillText(
            translate("Titration", "n(%1) = c × V = %2 %3 × %4 %5 = %6 mol"),
            {name, knownText, molar, w.largeText(volume.text, volume.figures), large, w.value(n)});
    };
    const auto& ratio = data.ratio;
    double volumeOfUnknown = 0;
    const Datum* unknownVolume = nullptr;
    if (analyteUnknown) {
        const double nTitrant = answer.knownConcentration * titreLarge;
        answer.amount = nTitrant * ratio.analyte / ratio.titrant;
        lines.push_back(w.toLarge(titre.text, titre.figures));
        lines.push_back(amountLine(titrant, titre, nTitrant));
        lines.push_back(
            ratioLine(analyte, titrant, ratio.analyte, ratio.titrant, w.value(answer.amount)));
        lines.push_back(w.toLarge(in.aliquot.text, in.aliquot.figures));
        volumeOfUnknown = aliquotLarge;
        unknownVolume = &in.aliquot;
    } else {
        const double nAnalyte = answer.knownConcentration * aliquotLarge;
        answer.amount = nAnalyte * ratio.titrant / ratio.analyte;
        lines.push_back(w.toLarge(in.aliquot.text, in.aliquot.figures));
        lines.push_back(amountLine(analyte, in.aliquot, nAnalyte));
        lines.push_back(
            ratioLine(titrant, analyte, ratio.titrant, ratio.analyte, w.value(answer.amount)));
        lines.push_back(w.toLarge(titre.text, titre.figures));
        volumeOfUnknown = titreLarge;
        unknownVolume = &titre;
    }
    double c = answer.amount / volumeOfUnknown;
    lines.push_back(fillText(translate("Titration", "c(%1) = n ÷ V = %2 mol ÷ %3 %4 = %5 %6"),
                             {unknown, w.value(answer.amount),
                              w.largeText(unknownVolume->text, unknownVolume->figures), large,
                              w.value(c), molar}));
    if (data.dilutionFactor != 1) {
        lines.push_back(
            fillText(translate("Titration", "Before the dilution: c(%1) = %2 %3 × %4 = %5 %3"),
                     {unknown, w.value(c), molar, w.exact(data.dilutionFactor),
                      w.value(c * data.dilutionFactor)}));
        c *= data.dilutionFactor;
    }
    answer.concentration = c;
    answer.concentrationText = rounded(c, data, figures);
    if (data.unknownMolarMass) {
        answer.massConcentration = c * *data.unknownMolarMass;
        answer.massConcentrationText = rounded(*answer.massConcentration, data, figures);
        lines.insert(lines.end(), data.molarMassWorking.begin(), data.molarMassWorking.end());
        lines.push_back(fillText(
            translate("Titration", "Mass concentration = c × M = %1 %2 × %3 g mol⁻¹ = %4 %5"),
            {w.value(c), molar, w.exact(*data.unknownMolarMass), w.value(*answer.massConcentration),
             massConcentrationUnit(data.units)}));
    }

    const bool fixed = data.rounding.rule == ResultRounding::Rule::FixedDecimals;
    const int places = fixed ? std::clamp(data.rounding.decimals, 0, 15) : figures;
    lines.push_back(fillText(
        fixed
            ? translate("Titration", "Answer: c(%1) = %2 %3, to %n decimal places", nullptr, places)
            : translate("Titration",
                        "Answer: c(%1) = %2 %3, to %n significant figures as in the least "
                        "precise datum",
                        nullptr, places),
        {unknown, answer.concentrationText, molar}));
    if (answer.massConcentration)
        lines.push_back(
            fillText(translate("Titration", "Answer: %1 %2"),
                     {answer.massConcentrationText, massConcentrationUnit(data.units)}));

    // Percentage uncertainties add up when values are multiplied and divided.
    const auto& a = data.apparatus;
    const std::string small = data.units.small;
    const auto part = [&](const char* source, double percent, std::string line) {
        answer.uncertainties.push_back(
            UncertaintyPart{translate("Titration", source), percent, std::move(line)});
    };
    const double buretteP = 2 * a.buretteReading / titre.value * 100;
    part(TITRAVA_TEXT_NOOP("Titration", "burette"), buretteP,
         fillText(translate("Titration", "Burette: 2 × %1 %2 ÷ %3 %2 × 100 = %4 %"),
                  {w.tolerance(a.buretteReading), small, titre.text, w.percent(buretteP)}));
    const double pipetteP = a.pipette / in.aliquot.value * 100;
    part(TITRAVA_TEXT_NOOP("Titration", "pipette"), pipetteP,
         fillText(translate("Titration", "Pipette: %1 %2 ÷ %3 %2 × 100 = %4 %"),
                  {w.tolerance(a.pipette), small, in.aliquot.text, w.percent(pipetteP)}));
    if (data.standard) {
        const double balanceP = a.balanceReadings * a.balanceReading / in.mass->value * 100;
        part(TITRAVA_TEXT_NOOP("Titration", "balance"), balanceP,
             fillText(translate("Titration", "Balance: %1 × %2 g ÷ %3 g × 100 = %4 %"),
                      {std::to_string(a.balanceReadings), w.tolerance(a.balanceReading),
                       in.mass->text, w.percent(balanceP)}));
        const double flaskP = a.flask / in.flask->value * 100;
        part(TITRAVA_TEXT_NOOP("Titration", "volumetric flask"), flaskP,
             fillText(translate("Titration", "Volumetric flask: %1 %2 ÷ %3 %2 × 100 = %4 %"),
                      {w.tolerance(a.flask), small, in.flask->text, w.percent(flaskP)}));
    }
    std::string sum;
    for (const auto& p : answer.uncertainties) {
        lines.push_back(p.line);
        answer.uncertaintyPercent += p.percent;
        sum += (sum.empty() ? "" : " + ") + w.percent(p.percent) + " %";
    }
    answer.uncertaintyText = w.percent(answer.uncertaintyPercent);
    lines.push_back(fillText(translate("Titration", "Percentage uncertainty = %1 = %2 %"),
                             {sum, answer.uncertaintyText}));
    lines.push_back(fillText(
        translate("Titration", "c(%1) = %2 ± %3 %4"),
        {unknown, answer.concentrationText,
         formatSignificant(c * answer.uncertaintyPercent / 100, 1, data.decimalSeparator), molar}));
    return answer;
}

}  // namespace

Result<TitrationAnswer> computeTitration(const TitreAnalysis& titres, const TitrationData& data)
{
    if (titres.needsRepeating())
        return fail(titres.repeatMessage);
    const int shown = significantFiguresOf(titres.meanText, data.decimalSeparator).value_or(1);
    return compute(Datum{*titres.mean, shown, 2, titres.meanText}, titres.meanFigures,
                   titres.meanWorking, data);
}

Result<TitrationAnswer> computeTitration(std::string_view titre, const TitrationData& data)
{
    auto d = titration::readPositive(titre, data.decimalSeparator, kTitre);
    if (!d)
        return d.failure();
    return compute(*d, d->figures, {}, data);
}

}  // namespace titrava
