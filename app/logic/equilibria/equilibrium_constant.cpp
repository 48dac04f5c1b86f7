#include <logic/equilibria/equilibrium_constant.h>

#include <logic/numbers/numbers.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace titrava {
namespace {

Failure needsVolume()
{
    return fail(translate("Equilibria", "The amounts of the two sides differ, so K depends on "
                                        "the volume: give it."));
}

// ln of the expression of K over the values (concentrations or pressures) of the species.
double logExpression(const EquilibriumSystem& s, const std::vector<double>& values)
{
    double sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.counted(i))
            sum += s.nu(i) * std::log(values[i]);
    return sum;
}

Result<void> checkAllAboveZero(const EquilibriumSystem& s, const std::vector<double>& values)
{
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.counted(i) && !(values[i] > 0 && std::isfinite(values[i])))
            return fail(fillText(translate("Equilibria", "Give %1 an amount above zero at "
                                                         "equilibrium, not %2."),
                                 {shownText(s.name(i)), formatDouble(values[i])}));
    return {};
}

std::string superscript(int n)
{
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = n < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(n)))
        text += kDigits[c - '0'];
    return text;
}

std::string power(std::string_view unit, int n)
{
    return std::string(unit) + (n == 1 ? "" : superscript(n));
}

IceTable tableAt(const EquilibriumSystem& s, const std::vector<double>& initial, double extent)
{
    IceTable t{initial, {}, {}, extent};
    for (std::size_t i = 0; i < s.size(); ++i) {
        t.change.push_back(s.nu(i) * extent);
        t.equilibrium.push_back(initial[i] + s.nu(i) * extent);
    }
    return t;
}

}  // namespace

Result<EquilibriumSystem> EquilibriumSystem::read(std::string_view equation)
{
    auto balanced = balanceEquation(equation);
    if (!balanced)
        return balanced.failure();
    EquilibriumSystem s;
    s.balanced_ = *std::move(balanced);
    const auto& species = s.balanced_.equation.species;
    for (std::size_t i = 0; i < species.size(); ++i) {
        const int c = static_cast<int>(s.balanced_.coefficients[i]);
        s.nu_.push_back(species[i].product ? c : -c);
        s.counted_.push_back(species[i].state != StateSymbol::Solid && !species[i].electron);
    }
    return s;
}

int EquilibriumSystem::deltaN() const
{
    int sum = 0;
    for (std::size_t i = 0; i < size(); ++i)
        if (counted_[i])
            sum += nu_[i];
    return sum;
}

const std::string& EquilibriumSystem::name(std::size_t i) const
{
    return balanced_.equation.species[i].written;
}

Result<std::size_t> EquilibriumSystem::find(std::string_view name) const
{
    return findSpecies(balanced_.equation, name);
}

Result<double> kcFromAmounts(const EquilibriumSystem& s, const std::vector<double>& moles,
                             std::optional<double> volume)
{
    if (auto checked = checkAllAboveZero(s, moles); !checked)
        return checked.failure();
    if (!volume && s.deltaN() != 0)
        return needsVolume();
    const double v = volume.value_or(1.0);
    return std::exp(logExpression(s, moles) - s.deltaN() * std::log(v));
}

Result<double> kpFromPressures(const EquilibriumSystem& s, const std::vector<double>& pressures)
{
    if (auto checked = checkAllAboveZero(s, pressures); !checked)
        return checked.failure();
    return std::exp(logExpression(s, pressures));
}

std::vector<double> partialPressures(const EquilibriumSystem& s, const std::vector<double>& moles,
                                     double totalPressure)
{
    double total = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.counted(i))
            total += moles[i];
    std::vector<double> p;
    for (std::size_t i = 0; i < s.size(); ++i)
        p.push_back(s.counted(i) ? moles[i] / total * totalPressure : 0.0);
    return p;
}

Result<IceTable> completeIceTable(const EquilibriumSystem& s, const std::vector<double>& initial,
                                  std::size_t known, double equilibriumAmount)
{
    const IceTable t = tableAt(s, initial, (equilibriumAmount - initial[known]) / s.nu(known));
    for (std::size_t i = 0; i < s.size(); ++i)
        if (t.equilibrium[i] < -1e-12 * std::max(1.0, initial[i]))
            return fail(fillText(translate("Equilibria", "That would leave less than nothing of "
                                                         "%1: %2 mol."),
                                 {shownText(s.name(i)), formatDouble(t.equilibrium[i])}));
    return t;
}

Result<IceTable> solveFromKc(const EquilibriumSystem& s, const std::vector<double>& initial,
                             double kc, std::optional<double> volume)
{
    if (!(kc > 0) || !std::isfinite(kc))
        return fail(
            fillText(translate("Equilibria", "Kc is above zero, not %1."), {formatDouble(kc)}));
    if (!volume && s.deltaN() != 0)
        return needsVolume();
    // The extents between which every amount stays above zero.
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.nu(i) > 0)
            lo = std::max(lo, -initial[i] / s.nu(i));
        else
            hi = std::min(hi, initial[i] / -s.nu(i));
    }
    if (!(lo < hi))
        return fail(translate("Equilibria", "Nothing can react: give the initial amounts of the "
                                            "reactants or of the products."));
    const double logTarget = std::log(kc) + s.deltaN() * std::log(volume.value_or(1.0));
    for (int i = 0; i < 2000 && lo < hi; ++i) {
        const double middle = 0.5 * (lo + hi);
        if (middle <= lo || middle >= hi)
            break;
        (logExpression(s, tableAt(s, initial, middle).equilibrium) < logTarget ? lo : hi) = middle;
    }
    return tableAt(s, initial, 0.5 * (lo + hi));
}

std::string concentrationUnits(int deltaN)
{
    if (deltaN == 0)
        return "";
    return power("mol", deltaN) + " " + power("dm", -3 * deltaN);
}

std::string pressureUnits(std::string_view unit, int deltaN)
{
    return deltaN == 0 ? "" : power(unit, deltaN);
}

}  // namespace titrava
