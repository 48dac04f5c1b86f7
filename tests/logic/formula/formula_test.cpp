#include <logic/elements/element_symbols.h>
#include <logic/formula/formula.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

// "Cu1 S1 O9 H10": symbols and atoms in order of first appearance.
std::string composition(const Formula& f)
{
    std::string text;
    for (const auto& e : f.elements)
        text += (text.empty() ? "" : " ") + std::string(elementSymbol(e.atomicNumber)) +
                std::to_string(e.atoms);
    return text;
}

struct ValidCase {
    std::string text;
    std::string composition;
    int charge;
    std::string printed;
    std::string plain;
};

TEST(FormulaReader, ValidFormsTable)
{
    const ValidCase cases[] = {
        {"NaCl", "Na1 Cl1", 0, "NaCl", "NaCl"},
        {"Co", "Co1", 0, "Co", "Co"},
        {"CO", "C1 O1", 0, "CO", "CO"},
        {"H2O", "H2 O1", 0, "H₂O", "H2O"},
        {"CH3COOH", "C2 H4 O2", 0, "CH₃COOH", "CH3COOH"},
        {"Pb(NO3)2", "Pb1 N2 O6", 0, "Pb(NO₃)₂", "Pb(NO3)2"},
        {"Al2(SO4)3", "Al2 S3 O12", 0, "Al₂(SO₄)₃", "Al2(SO4)3"},
        {"K4[Fe(CN)6]", "K4 Fe1 C6 N6", 0, "K₄[Fe(CN)₆]", "K4[Fe(CN)6]"},
        {"[Cu(NH3)4]SO4", "Cu1 N4 H12 S1 O4", 0, "[Cu(NH₃)₄]SO₄", "[Cu(NH3)4]SO4"},
        {"{[(CH3)2]3}2", "C12 H36", 0, "{[(CH₃)₂]₃}₂", "{[(CH3)2]3}2"},
        {"2H2O", "H4 O2", 0, "2H₂O", "2H2O"},
        {"3Ca(OH)2", "Ca3 O6 H6", 0, "3Ca(OH)₂", "3Ca(OH)2"},
        {"CuSO4·5H2O", "Cu1 S1 O9 H10", 0, "CuSO₄·5H₂O", "CuSO4.5H2O"},
        {"CuSO4•5H2O", "Cu1 S1 O9 H10", 0, "CuSO₄·5H₂O", "CuSO4.5H2O"},
        {"CaCl2.2H2O", "Ca1 Cl2 H4 O2", 0, "CaCl₂·2H₂O", "CaCl2.2H2O"},
        {"Na2CO3*10H2O", "Na2 C1 O13 H20", 0, "Na₂CO₃·10H₂O", "Na2CO3.10H2O"},
        {"CaSO4.H2O", "Ca1 S1 O5 H2", 0, "CaSO₄·H₂O", "CaSO4.H2O"},
        {"2CaSO4·H2O", "Ca2 S2 O9 H2", 0, "2CaSO₄·H₂O", "2CaSO4.H2O"},
        {"NH3·BF3", "N1 H3 B1 F3", 0, "NH₃·BF₃", "NH3.BF3"},
        {" Na Cl ", "Na1 Cl1", 0, "NaCl", "NaCl"},
        {"H 2 O", "H2 O1", 0, "H₂O", "H2O"},
        {"CuSO4 · 5 H2O", "Cu1 S1 O9 H10", 0, "CuSO₄·5H₂O", "CuSO4.5H2O"},
        {"H₂O", "H2 O1", 0, "H₂O", "H2O"},
        {"C₆H₁₂O₆", "C6 H12 O6", 0, "C₆H₁₂O₆", "C6H12O6"},
        {"SO4^2-", "S1 O4", -2, "SO₄²⁻", "SO4^2-"},
        {"NH4^+", "N1 H4", 1, "NH₄⁺", "NH4^+"},
        {"Fe^3+", "Fe1", 3, "Fe³⁺", "Fe^3+"},
        {"OH ^ -", "O1 H1", -1, "OH⁻", "OH^-"},
        {"SO₄²⁻", "S1 O4", -2, "SO₄²⁻", "SO4^2-"},
        {"[Fe(CN)6]⁴⁻", "Fe1 C6 N6", -4, "[Fe(CN)₆]⁴⁻", "[Fe(CN)6]^4-"},
        {"PO4^3\u2212", "P1 O4", -3, "PO₄³⁻", "PO4^3-"},
        {"H9999", "H9999", 0, "H₉₉₉₉", "H9999"},
        {"999H2O", "H1998 O999", 0, "999H₂O", "999H2O"},
        {"((((((((((((((((H))))))))))))))))", "H1", 0, "((((((((((((((((H))))))))))))))))",
         "((((((((((((((((H))))))))))))))))"},
    };
    for (const auto& c : cases) {
        const auto r = readFormula(c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << columnMessage(r.failure());
        EXPECT_EQ(composition(*r), c.composition) << c.text;
        EXPECT_EQ(r->charge, c.charge) << c.text;
        EXPECT_EQ(r->printed, c.printed) << c.text;
        EXPECT_EQ(r->plain, c.plain) << c.text;
        // Both written forms read back to the same formula.
        for (const auto& again : {r->printed, r->plain}) {
            const auto back = readFormula(again);
            ASSERT_TRUE(back.ok()) << again;
            EXPECT_EQ(composition(*back), c.composition) << again;
            EXPECT_EQ(back->printed, c.printed) << again;
        }
    }
}

TEST(FormulaReader, ElementsRememberWhereTheyAreFirstWritten)
{
    const auto r = readFormula("H₂SO₄·H2O");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->elements.size(), 3u);
    EXPECT_EQ(r->elements[0].column, 1u);  // H
    EXPECT_EQ(r->elements[1].column, 3u);  // S, after a two-byte subscript
    EXPECT_EQ(r->elements[2].column, 4u);  // O
}

struct ErrorCase {
    std::string text;
    std::size_t column;
    std::string cause;
};

TEST(FormulaReader, ErrorsTable)
{
    const std::string tooDeep = std::string(17, '(') + "H" + std::string(17, ')');
    const ErrorCase cases[] = {
        {"", 1, "the formula is empty"},
        {"   ", 1, "the formula is empty"},
        {"co", 1, "element symbols start with a capital letter"},
        {"nacl", 1, "element symbols start with a capital letter"},
        {"H2o", 3, "element symbols start with a capital letter"},
        {"Xx", 1, "no element has the symbol Xx"},
        {"J", 1, "no element has the symbol J"},
        {"NaCL", 4, "no element has the symbol L"},
        {"CuSO₄·5H₂O·Xx", 12, "no element has the symbol Xx"},
        {"H10000", 2, "a count cannot be larger than 9999"},
        {"H₁₀₀₀₀", 2, "a count cannot be larger than 9999"},
        {"H99999999999999999999", 2, "a count cannot be larger than 9999"},
        {"1000H2O", 1, "a coefficient cannot be larger than 999"},
        {"CuSO4·1000H2O", 7, "a coefficient cannot be larger than 999"},
        {"H0", 2, "a count cannot start with 0"},
        {"H02", 2, "a count cannot start with 0"},
        {"0H2O", 1, "a coefficient cannot start with 0"},
        {"()", 1, "the group () is empty"},
        {"Na[]Cl", 3, "the group [] is empty"},
        {"Ca(OH", 3, "the round bracket ( is never closed"},
        {"K4[Fe(CN)6", 3, "the square bracket [ is never closed"},
        {"Ca(OH·H2O", 3, "the round bracket ( is never closed"},
        {"K3{Fe(CN)6", 3, "the curly bracket { is never closed"},
        {"CaOH)2", 5, ") closes no bracket"},
        {"Ca(OH))2", 7, ") closes no bracket"},
        {"Ca(OH]2", 6, "] does not close the ( at column 3"},
        {tooDeep, 17, "brackets are nested deeper than 16 levels"},
        {"((H9999)9999)9999", 14, "the formula holds too many atoms"},
        {"999(((H9999)9999)9)", 1, "the formula holds too many atoms"},
        {"CuSO4·", 7, "a part of the formula is missing here"},
        {"·H2O", 1, "a part of the formula is missing here"},
        {"CuSO4··H2O", 7, "a part of the formula is missing here"},
        {"^2-", 1, "a part of the formula is missing here"},
        {"5", 2, "a formula must follow the coefficient"},
        {"CuSO4·5", 8, "a formula must follow the coefficient"},
        {"₂H", 1, "a number must follow an element or a closing bracket"},
        {"H2 3", 4, "a number must follow an element or a closing bracket"},
        {"(2H)", 2, "a number must follow an element or a closing bracket"},
        {"H₂2O", 3, "a number is written in ordinary or in subscript digits, not both"},
        {"SO4^2", 6, "a charge ends in + or -, as in ^2-"},
        {"SO4^", 5, "a charge ends in + or -, as in ^2-"},
        {"SO₄²", 5, "a charge in superscript ends in ⁺ or ⁻"},
        {"SO4^2-H", 7, "nothing can follow the charge"},
        {"SO₄²⁻·H₂O", 6, "nothing can follow the charge"},
        {"SO4^0-", 5, "a charge cannot start with 0"},
        {"SO4^100-", 5, "a charge cannot be larger than 99"},
        {"Na+", 3, "a charge is written after ^, as in ^2-"},
        {"CH3-CH3", 4, "a charge is written after ^, as in ^2-"},
        {"H2O!", 4, "\"!\" is not part of a formula"},
        {"H2O,NaCl", 4, "\",\" is not part of a formula"},
        {"Ñ", 1, "\"Ñ\" is not part of a formula"},
        {"H\x01", 2, "a control character is not part of a formula"},
        {"H\xff", 2, "the text is not valid UTF-8"},
        {"H\xc0\x80", 2, "the text is not valid UTF-8"},
        {"H\xed\xa0\x80", 2, "the text is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        const auto r = readFormula(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.failure().column, c.column) << c.text << ": " << r.failure().message;
        EXPECT_EQ(r.failure().message, c.cause) << c.text;
    }
}

TEST(FormulaReader, ErrorMessageNamesTheColumn)
{
    const auto r = readFormula("Xx");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(columnMessage(r.failure()), "column 1: no element has the symbol Xx");
}

TEST(ElementSymbols, BothWaysForEveryElement)
{
    for (int n = 1; n <= kElementCount; ++n)
        EXPECT_EQ(*atomicNumberOf(elementSymbol(n)), n) << n;
    EXPECT_EQ(elementSymbol(118), "Og");
    EXPECT_EQ(elementSymbol(0), "");
    EXPECT_EQ(elementSymbol(119), "");
    EXPECT_FALSE(atomicNumberOf("co").ok());
    EXPECT_EQ(atomicNumberOf("CO").failure().message, "no element has the symbol CO");
}

}  // namespace
}  // namespace titrava
