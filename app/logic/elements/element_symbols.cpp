/*
 * Maps atomic numbers to symbols and back through one array in atomic-number order, index n - 1
 * holding element n.
 */
#include <logic/elements/element_symbols.h>

#include <logic/text/translate.h>

#include <array>

namespace titrava {
namespace {

constexpr std::array<std::string_view, kElementCount> kSymbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

}  // namespace

std::string_view elementSymbol(int n)
{
    // An out-of-range n gives the empty view rather than reading past the array.
    if (n < 1 || n > kElementCount)
        return {};
    return kSymbols[static_cast<std::size_t>(n - 1)];
}

Result<int> atomicNumberOf(std::string_view symbol)
{
    // A linear search with exact, case-sensitive comparison: "co" and "CO" find nothing, while
    // "Co" matches index 26 and so gives 27.
    for (std::size_t i = 0; i < kSymbols.size(); ++i)
        if (kSymbols[i] == symbol)
            return static_cast<int>(i) + 1;
    return fail(fillText(translate("Formula", "no element has the symbol %1"), {symbol}));
}

}  // namespace titrava
