#include <logic/equations/reacting_quantities.h>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace titrava {
namespace {

using Composition = std::map<int, std::int64_t>;

Composition compositionOf(const Formula& f)
{
    Composition c;
    for (const auto& e : f.elements)
        c[e.atomicNumber] += e.atoms;
    return c;
}

// Gases at 20-25 °C and 1 atm that school equations use. By composition, so an isomer counts
// too: every C4H10 and C3H6 is a gas, and C2H6O is left out because ethanol is not.
constexpr std::array<std::string_view, 33> kGases = {
    "H2",  "He",  "N2",  "O2",   "O3",   "F2",    "Ne",   "Cl2",  "Ar",   "Kr",   "Xe",
    "Rn",  "CO",  "CO2", "NO",   "NO2",  "N2O",   "SO2",  "H2S",  "HCl",  "HBr",  "HI",
    "NH3", "PH3", "CH4", "C2H6", "C3H8", "C4H10", "C2H4", "C3H6", "C4H8", "C2H2", "CH3Cl",
};

const std::vector<Composition>& gases()
{
    static const std::vector<Composition> list = [] {
        std::vector<Composition> out;
        for (const auto text : kGases)
            out.push_back(compositionOf(readFormula(text).value()));
        return out;
    }();
    return list;
}

}  // namespace

bool isRoomTemperatureGas(const Formula& formula)
{
    if (formula.charge != 0 || formula.elements.empty())
        return false;
    const auto& list = gases();
    return std::find(list.begin(), list.end(), compositionOf(formula)) != list.end();
}

bool isGas(const EquationSpecies& species)
{
    if (species.electron)
        return false;
    if (species.state != StateSymbol::None)
        return species.state == StateSymbol::Gas;
    return isRoomTemperatureGas(species.formula);
}

}  // namespace titrava
