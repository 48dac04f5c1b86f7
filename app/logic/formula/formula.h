#pragma once
// Reads a chemical formula as a pupil or a textbook writes it: "NaCl", "Pb(NO3)2",
// "K4[Fe(CN)6]", "CuSO4·5H2O", "CaCl2.2H2O", "2H2O", "H₂O", "SO4^2-", "SO₄²⁻".
//
// Symbols are read exactly as written ("Co" cobalt, "CO" carbon and oxygen); counts are
// whole numbers 1..9999 in ordinary or subscript digits; groups in (), [] or {} nest up to
// kMaxGroupDepth levels with a count after the closing bracket; the formula and each
// hydrate or adduct part after ·, •, ., or * may start with a coefficient 1..999; blanks
// between symbols and numbers are ignored; a charge ("^2-", "^+", "²⁻") may end the
// formula and does not change its composition. Texts are UTF-8.

#include <logic/numbers/result.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

inline constexpr int kMaxCount = 9999;
inline constexpr int kMaxCoefficient = 999;
inline constexpr int kMaxCharge = 99;
inline constexpr int kMaxGroupDepth = 16;
// Atoms of one element in one formula; beyond it the formula is refused.
inline constexpr std::int64_t kMaxAtoms = 1'000'000'000;

struct ElementAtoms {
    int atomicNumber = 0;
    std::int64_t atoms = 0;
    std::size_t column = 0;  // where the element is first written
};

struct Formula {
    std::vector<ElementAtoms> elements;  // in order of first appearance
    int charge = 0;
    std::string printed;  // as printed: "CuSO₄·5H₂O", "SO₄²⁻"; blanks dropped
    std::string plain;    // the same in ASCII: "CuSO4.5H2O", "SO4^2-"
};

// Never throws. A failure says what is wrong in plain words ("no element has the symbol Xx")
// and where: its 1-based column, in characters (code points) of the text read. The empty
// text (or blanks only) is the failure "the formula is empty".
Result<Formula> readFormula(std::string_view text);

// A failure of the formula with its place: "column <n>: <message>".
std::string columnMessage(const Failure& failure);

}  // namespace titrava
