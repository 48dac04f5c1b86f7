#include <logic/equations/equation.h>

#include "equation_species.h"
#include <logic/text/translate.h>

#include <map>
#include <string>

namespace titrava {
namespace {

std::string joined(const BalancedEquation& b, bool printed)
{
    const auto& species = b.equation.species;
    const bool equilibrium = b.equation.arrow == Arrow::Equilibrium;
    std::string out;
    for (std::size_t i = 0; i < species.size(); ++i) {
        if (i > 0) {
            if (species[i].product && !species[i - 1].product)
                out += printed ? (equilibrium ? " \u21CC " : " \u2192 ")
                               : (equilibrium ? " <=> " : " -> ");
            else
                out += " + ";
        }
        if (b.coefficients[i] != 1)
            out += std::to_string(b.coefficients[i]) + (printed ? "" : " ");
        out += printed ? species[i].printed : species[i].written;
    }
    return out;
}

// Elements and their atoms in one order, so that "OCO" and "CO2" compare equal.
std::map<int, std::int64_t> composition(const Formula& f)
{
    std::map<int, std::int64_t> atoms;
    for (const auto& e : f.elements)
        atoms[e.atomicNumber] += e.atoms;
    return atoms;
}

std::string squeezed(std::string_view s)
{
    std::string out;
    for (const char c : s)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

}  // namespace

std::string plainEquation(const BalancedEquation& balanced)
{
    return joined(balanced, false);
}

std::string printedEquation(const BalancedEquation& balanced)
{
    return joined(balanced, true);
}

Result<std::size_t> findSpecies(const Equation& equation, std::string_view name)
{
    const auto notHere = [&] {
        return fail(fillText(translate("Equation", "\"%1\" is not in the equation."), {name}));
    };
    auto chars = detail::decodeEquation(name);
    if (!chars)
        return notHere();
    std::size_t begin = 0;
    std::size_t end = chars->size();
    while (begin < end && (chars->at(begin).value == ' ' || chars->at(begin).value == '\t'))
        ++begin;
    while (end > begin && (chars->at(end - 1).value == ' ' || chars->at(end - 1).value == '\t'))
        --end;
    if (begin == end)
        return notHere();
    auto wanted = detail::readSpecies(name, *chars, begin, end, 1);
    if (!wanted)
        return notHere();

    std::vector<std::size_t> found;
    const auto& all = equation.species;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (squeezed(all[i].written) == squeezed(wanted->written))
            found.push_back(i);
    if (found.empty())
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].electron == wanted->electron &&
                all[i].formula.charge == wanted->formula.charge &&
                composition(all[i].formula) == composition(wanted->formula) &&
                (wanted->state == StateSymbol::None || wanted->state == all[i].state))
                found.push_back(i);
    if (found.empty())
        return notHere();
    if (found.size() > 1)
        return fail(fillText(translate("Equation", "\"%1\" stands more than once in the "
                                                   "equation; add its state symbol to say which "
                                                   "one is meant."),
                             {name}));
    return found.front();
}

}  // namespace titrava
