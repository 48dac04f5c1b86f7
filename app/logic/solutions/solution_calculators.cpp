#include <logic/solutions/solution_calculators.h>

#include <logic/conventions/titration_settings.h>
#include <logic/numbers/numbers.h>
#include <logic/numbers/result_rounding.h>
#include <logic/text/translate.h>

#include <cmath>
#include <vector>

namespace titrava {
namespace {

// The two failures of a calculation, as the window tells them apart.
Failure oops()
{
    return fail(translate("Calculators", kOopsMessage.data()));
}

Failure dropped()
{
    return fail({});
}

// A field read as a number and held in single precision. Text brings the same message as an
// overflow: the user is asked for figures either way.
float readField(std::string_view text, char decimalSeparator)
{
    const Result<double> n = readInputNumber(text, decimalSeparator);
    if (!n || std::isinf(static_cast<float>(*n)))
        throw oops();
    return static_cast<float>(*n);
}

float toSingle(double value)
{
    const auto single = static_cast<float>(value);
    if (std::isinf(single))
        throw oops();
    return single;
}

// 0 / 0 is an overflow; any other division by 0 is dropped.
double divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw numerator == 0.0 ? oops() : dropped();
    return numerator / denominator;
}

template <typename Compute>
Result<CalcAnswer> guarded(Compute compute)
{
    try {
        return compute();
    } catch (const Failure& f) {
        return f;
    }
}

// The default convention changes nothing: the working reads as it always has.
const Convention* otherThanDefault(const Convention* c)
{
    return c != nullptr && c->name != kDefaultConventionName ? c : nullptr;
}

// The answer as the convention rounds it from the data it was worked from, naming it. The
// value is rounded as the label shows it, so that a half in its last figure goes up as the
// pupil sees it and not as the single-precision number happens to lie.
std::string conventionAnswer(std::string_view symbol, float value, std::string_view unit,
                             const std::vector<std::string_view>& data, const Convention& c,
                             char separator)
{
    const double shown = readInputNumber(formatSingle(value), '.').value();
    const std::string text = writeResult(shown, c.resultRounding, data, separator);
    if (c.resultRounding.rule == ResultRounding::Rule::FixedDecimals)
        return fillText(translate("Calculators", "Answer: %1 = %2 %3, to %n decimal places, %4",
                                  nullptr, c.resultRounding.decimals),
                        {symbol, text, unit, c.name});
    if (const auto figures = leastPreciseFigures(data, separator))
        return fillText(translate("Calculators",
                                  "Answer: %1 = %2 %3, to %n significant figures as in the "
                                  "least precise datum, %4",
                                  nullptr, *figures),
                        {symbol, text, unit, c.name});
    return fillText(translate("Calculators", "Answer: %1 = %2 %3, %4"),
                    {symbol, text, unit, c.name});
}

Result<CalcAnswer> massNeeded(std::string_view molarMass, std::string_view concentration,
                              std::string_view volume, char separator, const Convention* other)
{
    return guarded([&] {
        const float M = readField(molarMass, separator);
        const float c = readField(concentration, separator);
        const float V = readField(volume, separator);
        const float m = toSingle(static_cast<double>(c) * V * M / 1000.0);
        if (other == nullptr)
            return CalcAnswer{formatSingle(m, separator) + "g",
                              massNeededWorking(M, c, V, m, separator), m, "g"};
        Working working =
            massNeededWorking(M, c, V, m, separator, volumeUnitTexts(other->volumeUnits));
        working.lines.push_back(
            conventionAnswer("m", m, "g", {molarMass, concentration, volume}, *other, separator));
        return CalcAnswer{formatSingle(m, separator) + "g", std::move(working), m, "g"};
    });
}

Result<CalcAnswer> concentrationOf(std::string_view molarMass, std::string_view mass,
                                   std::string_view volume, char separator, const Convention* other)
{
    return guarded([&] {
        const float M = readField(molarMass, separator);
        const float m = readField(mass, separator);
        const float V = readField(volume, separator);
        const float c =
            toSingle(divide(static_cast<double>(m) * 1000.0, static_cast<double>(V) * M));
        if (other == nullptr)
            return CalcAnswer{
                formatSingle(c, separator), concentrationWorking(M, m, V, c, separator), c, {}};
        const VolumeUnitTexts units = volumeUnitTexts(other->volumeUnits);
        Working working = concentrationWorking(M, m, V, c, separator, units);
        working.lines.push_back(conventionAnswer("c", c, concentrationUnit(units),
                                                 {molarMass, mass, volume}, *other, separator));
        return CalcAnswer{formatSingle(c, separator), std::move(working), c, {}};
    });
}

}  // namespace

Result<CalcAnswer> computeMassNeeded(std::string_view molarMass, std::string_view concentration,
                                     std::string_view volume, char decimalSeparator)
{
    return massNeeded(molarMass, concentration, volume, decimalSeparator, nullptr);
}

Result<CalcAnswer> computeConcentration(std::string_view molarMass, std::string_view mass,
                                        std::string_view volume, char decimalSeparator)
{
    return concentrationOf(molarMass, mass, volume, decimalSeparator, nullptr);
}

Result<CalcAnswer> computeMassNeeded(std::string_view molarMass, std::string_view concentration,
                                     std::string_view volume, char decimalSeparator,
                                     const Convention& convention)
{
    return massNeeded(molarMass, concentration, volume, decimalSeparator,
                      otherThanDefault(&convention));
}

Result<CalcAnswer> computeConcentration(std::string_view molarMass, std::string_view mass,
                                        std::string_view volume, char decimalSeparator,
                                        const Convention& convention)
{
    return concentrationOf(molarMass, mass, volume, decimalSeparator,
                           otherThanDefault(&convention));
}

}  // namespace titrava
