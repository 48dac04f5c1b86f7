#include <logic/formula/molar_mass.h>

#include <logic/elements/element_names.h>
#include <logic/elements/element_table.h>
#include <logic/formula/convention_mass.h>
#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <cmath>

namespace titrava {
namespace {

constexpr int kHydrogen = 1;
constexpr int kOxygen = 8;

std::string elementLabel(const Module1& m, int n)
{
    const std::string number = std::to_string(n);
    const std::string name = elementNameInSentence(m, n);
    return name.empty() ? fillText(translate("MolarMass", "element %1"), {number})
                        : fillText(translate("MolarMass", "%1 (element %2)"), {name, number});
}

// The mass text of element n in the region's form: the table's, or the convention's when there
// is one.
std::string massText(const Module1& m, int n, char separator, const Convention* c)
{
    const auto table = atomicMassText(m, n);
    // A convention that keeps the table's masses gives them as stored, with the point.
    return regionalText(
        c != nullptr ? conventionMassText(*c, n, table, separator) : std::string(table), separator);
}

// The mass of element n, or the refusal naming the element and its text. An element without
// a mass adds nothing: counting it as 0 would give a wrong total without a word.
Result<double> atomicMass(const Module1& m, int n, const std::string& text, char separator)
{
    if (text.empty())
        return fail(fillText(translate("MolarMass", "The element data hold no atomic mass for "
                                                    "%1. The total stays as it was."),
                             {elementLabel(m, n)}));
    if (const auto mass = readAtomicMass(text, separator))
        return *mass;
    return fail(fillText(translate("MolarMass", "The atomic mass of %1 is not a number: \"%2\". "
                                                "The total stays as it was."),
                         {elementLabel(m, n), text}));
}

// Stores the sum rounded to single precision, unless single precision cannot hold it.
Result<void> storeTotal(Module1& m, double sum)
{
    const auto total = static_cast<float>(sum);
    if (!std::isfinite(total))
        return fail(translate("MolarMass",
                              "The total would be too large to hold. The total stays as it was."));
    m.MolarMassTotal = total;
    return {};
}

Result<MolarMassDisplay> addElement(Module1& m, int n, char separator, const Convention* c)
{
    const std::string text = massText(m, n, separator, c);
    const Result<double> mass = atomicMass(m, n, text, separator);
    if (!mass)
        return mass.failure();
    if (const Result<void> stored = storeTotal(m, static_cast<double>(m.MolarMassTotal) + *mass);
        !stored)
        return stored.failure();
    return MolarMassDisplay{text, formatSingle(m.MolarMassTotal, separator)};
}

Result<MolarMassDisplay> addWater(Module1& m, char separator, const Convention* c)
{
    const std::string oxygenText = massText(m, kOxygen, separator, c);
    const Result<double> oxygen = atomicMass(m, kOxygen, oxygenText, separator);
    if (!oxygen)
        return oxygen.failure();
    const std::string hydrogenText = massText(m, kHydrogen, separator, c);
    const Result<double> hydrogen = atomicMass(m, kHydrogen, hydrogenText, separator);
    if (!hydrogen)
        return hydrogen.failure();
    const double water = *oxygen + 2.0 * *hydrogen;
    if (const Result<void> stored =
            storeTotal(m, static_cast<double>(m.MolarMassTotal) + *oxygen + 2.0 * *hydrogen);
        !stored)
        return stored.failure();
    const int decimals = std::max(atomicMassDecimals(oxygenText, separator),
                                  atomicMassDecimals(hydrogenText, separator));
    return MolarMassDisplay{c != nullptr && c->dataSheetMasses()
                                ? formatFixed(water, decimals, separator)
                                : formatDouble(water, separator),
                            formatSingle(m.MolarMassTotal, separator)};
}

}  // namespace

Result<MolarMassDisplay> addElementMass(Module1& m, int n, char decimalSeparator)
{
    return addElement(m, n, decimalSeparator, nullptr);
}

Result<MolarMassDisplay> addWaterMass(Module1& m, char decimalSeparator)
{
    return addWater(m, decimalSeparator, nullptr);
}

Result<MolarMassDisplay> addElementMass(Module1& m, int n, char decimalSeparator,
                                        const Convention& c)
{
    return addElement(m, n, decimalSeparator, &c);
}

Result<MolarMassDisplay> addWaterMass(Module1& m, char decimalSeparator, const Convention& c)
{
    return addWater(m, decimalSeparator, &c);
}

MolarMassDisplay clearMolarMass(Module1& m)
{
    m.MolarMassTotal = 0.0f;
    return MolarMassDisplay{"0", "0"};
}

}  // namespace titrava
