#include <logic/equations/equation.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace titrava {
namespace {

// Atoms of each element and the charge, left side minus right side, from the species as
// read and the coefficients: all zero for a balanced equation.
std::map<int, std::int64_t> imbalance(const BalancedEquation& b)
{
    std::map<int, std::int64_t> sum;
    for (std::size_t i = 0; i < b.equation.species.size(); ++i) {
        const auto& s = b.equation.species[i];
        const std::int64_t sign = s.product ? -1 : 1;
        for (const auto& e : s.formula.elements)
            sum[e.atomicNumber] += sign * b.coefficients[i] * e.atoms;
        sum[0] += sign * b.coefficients[i] * s.formula.charge;  // 0: the charge
    }
    for (auto it = sum.begin(); it != sum.end();)
        it = it->second == 0 ? sum.erase(it) : std::next(it);
    return sum;
}

struct Known {
    const char* equation;
    std::vector<std::int64_t> coefficients;
};

// Equations as school and first-year textbooks print them balanced (among them OpenStax
// Chemistry 2e, chapters 4 and 17, and the redox examples of A-level texts); the written
// coefficients, where any, are wrong on purpose and must be replaced.
TEST(EquationBalancer, TextbookEquations)
{
    const Known cases[] = {
        {"H2 + O2 -> H2O", {2, 1, 2}},
        {"CH4 + O2 -> CO2 + H2O", {1, 2, 1, 2}},
        {"C3H8 + O2 -> CO2 + H2O", {1, 5, 3, 4}},
        {"C8H18 + O2 -> CO2 + H2O", {2, 25, 16, 18}},
        {"C6H12O6 + O2 -> CO2 + H2O", {1, 6, 6, 6}},
        {"Fe2O3 + CO -> Fe + CO2", {1, 3, 2, 3}},
        {"Al + O2 -> Al2O3", {4, 3, 2}},
        {"Fe + Cl2 -> FeCl3", {2, 3, 2}},
        {"P4 + O2 -> P4O10", {1, 5, 1}},
        {"H2O2 -> H2O + O2", {2, 2, 1}},
        {"NH3 + O2 -> NO + H2O", {4, 5, 4, 6}},
        {"N2 + H2 ⇌ NH3", {1, 3, 2}},
        {"3H2 + 5O2 = 7H2O", {2, 1, 2}},
        {"3Si(s) + 2N2(g) ⟶ Si3N4(s)", {3, 2, 1}},
        {"CaCO3(s) -> CaO(s) + CO2(g)", {1, 1, 1}},
        {"CaCO3(s) + HCl(aq) → CaCl2(aq) + H2O(l) + CO2(g)", {1, 2, 1, 1, 1}},
        // Redox with many species.
        {"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2", {2, 16, 2, 2, 8, 5}},
        {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", {3, 8, 3, 2, 4}},
        {"Cu + HNO3 -> Cu(NO3)2 + NO2 + H2O", {1, 4, 1, 2, 2}},
        {"K4[Fe(CN)6] + H2SO4 + H2O -> K2SO4 + FeSO4 + (NH4)2SO4 + CO", {1, 6, 6, 2, 1, 3, 6}},
        {"As2S3 + HNO3 + H2O -> H3AsO4 + H2SO4 + NO", {3, 28, 4, 6, 9, 28}},
        // Ionic equations, with electrons in the half-equations.
        {"Cr2O7^2- + H^+ + Fe^2+ -> Cr^3+ + H2O + Fe^3+", {1, 14, 6, 2, 7, 6}},
        {"MnO4^- + H^+ + e^- -> Mn^2+ + H2O", {1, 8, 5, 1, 4}},
        {"MnO4⁻ + Fe²⁺ + H⁺ → Mn²⁺ + Fe³⁺ + H₂O", {1, 5, 8, 1, 5, 4}},
        {"MnO4^- + C2O4^2- + H^+ -> Mn^2+ + CO2 + H2O", {2, 5, 16, 2, 10, 8}},
        {"Cr(OH)3 + ClO3^- + OH^- -> CrO4^2- + Cl^- + H2O", {2, 1, 4, 2, 1, 5}},
        {"I2 + S2O3^2- -> I^- + S4O6^2-", {1, 2, 2, 1}},
        {"Cu^2+ + e- -> Cu", {1, 2, 1}},
        {"Fe³⁺(aq) + e⁻ → Fe²⁺(aq)", {1, 1, 1}},
        {"Cl2 + e^- -> Cl^-", {1, 2, 2}},
        {"Ag^+(aq) + Cl^-(aq) -> AgCl(s)", {1, 1, 1}},
        {"Cu(s) + Ag⁺(aq) → Cu²⁺(aq) + Ag(s)", {1, 2, 1, 2}},
        // Hydrates.
        {"CuSO4·5H2O(s) -> CuSO4(s) + H2O(l)", {1, 1, 5}},
        {"Na2CO3.10H2O + HCl -> NaCl + CO2 + H2O", {1, 2, 2, 1, 11}},
        {"CaSO4·2H2O -> (CaSO4)2·H2O + H2O", {2, 1, 3}},
        {"CoCl2*6H2O(s) <=> CoCl2(s) + H2O(g)", {1, 1, 6}},
    };
    for (const auto& c : cases) {
        const auto b = balanceEquation(c.equation);
        ASSERT_TRUE(b.ok()) << c.equation << ": " << b.failure().message;
        EXPECT_EQ(b->coefficients, c.coefficients) << c.equation;
        EXPECT_TRUE(imbalance(*b).empty()) << c.equation;
        // The book's own coefficients balance too: the table itself is right.
        BalancedEquation book{b->equation, c.coefficients};
        EXPECT_TRUE(imbalance(book).empty()) << c.equation;
    }
}

TEST(EquationBalancer, WritesThePlainAndThePrintedForm)
{
    const struct {
        const char* equation;
        const char* plain;
        const char* printed;
    } cases[] = {
        {"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2",
         "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2",
         "2KMnO₄ + 16HCl → 2KCl + 2MnCl₂ + 8H₂O + 5Cl₂"},
        {"Cr2O7^2- + H^+ + Fe^2+ = Cr^3+ + H2O + Fe^3+",
         "Cr2O7^2- + 14 H^+ + 6 Fe^2+ -> 2 Cr^3+ + 7 H2O + 6 Fe^3+",
         "Cr₂O₇²⁻ + 14H⁺ + 6Fe²⁺ → 2Cr³⁺ + 7H₂O + 6Fe³⁺"},
        {"MnO4⁻(aq) + H⁺(aq) + e⁻ → Mn²⁺(aq) + H₂O(l)",
         "MnO4⁻(aq) + 8 H⁺(aq) + 5 e⁻ -> Mn²⁺(aq) + 4 H₂O(l)",
         "MnO₄⁻(aq) + 8H⁺(aq) + 5e⁻ → Mn²⁺(aq) + 4H₂O(l)"},
        {"  2 H2O (l)->2H2 (g)+ O2(g) ", "2 H2O (l) -> 2 H2 (g) + O2(g)",
         "2H₂O(l) → 2H₂(g) + O₂(g)"},
        {"N2 + H2 <=> NH3", "N2 + 3 H2 <=> 2 NH3", "N₂ + 3H₂ ⇌ 2NH₃"},
        {"1/2 CuSO4.5H2O -> CuSO4 + H2O", "CuSO4.5H2O -> CuSO4 + 5 H2O",
         "CuSO₄·5H₂O → CuSO₄ + 5H₂O"},
    };
    for (const auto& c : cases) {
        const auto b = balanceEquation(c.equation);
        ASSERT_TRUE(b.ok()) << c.equation << ": " << b.failure().message;
        EXPECT_EQ(plainEquation(*b), c.plain);
        EXPECT_EQ(printedEquation(*b), c.printed);
        // Both forms read back to the same balancing.
        for (const auto& again : {plainEquation(*b), printedEquation(*b)}) {
            const auto back = balanceEquation(again);
            ASSERT_TRUE(back.ok()) << again;
            EXPECT_EQ(back->coefficients, b->coefficients) << again;
        }
    }
}

TEST(EquationReader, SpeciesKeepTheirStateChargeAndColumn)
{
    const auto e = readEquation("2Fe^3+(aq) + Sn^2+ (aq) -> 2 Fe²⁺(aq) + Sn⁴⁺(aq)");
    ASSERT_TRUE(e.ok()) << e.failure().message;
    ASSERT_EQ(e->species.size(), 4u);
    const auto& fe = e->species[0];
    EXPECT_EQ(fe.written, "Fe^3+(aq)");
    EXPECT_EQ(fe.formula.charge, 3);
    EXPECT_EQ(fe.state, StateSymbol::Aqueous);
    EXPECT_EQ(fe.column, 2u);
    EXPECT_EQ(fe.printed, "Fe³⁺(aq)");
    EXPECT_FALSE(fe.product);
    EXPECT_EQ(e->species[1].written, "Sn^2+ (aq)");
    EXPECT_EQ(e->species[1].column, 14u);
    EXPECT_EQ(e->species[2].column, 30u);  // counted in characters, not bytes
    EXPECT_TRUE(e->species[2].product);
    EXPECT_EQ(e->species[3].formula.charge, 4);

    for (const char* electron : {"e^-", "e-", "e⁻", "e ^ -", "e^−"}) {
        const auto half = readEquation(std::string("Cu^2+ + 2") + electron + " -> Cu");
        ASSERT_TRUE(half.ok()) << electron << ": " << half.failure().message;
        EXPECT_TRUE(half->species[1].electron) << electron;
        EXPECT_EQ(half->species[1].formula.charge, -1);
        EXPECT_TRUE(half->species[1].formula.elements.empty());
    }
    const auto states = readEquation("C(s) + O2(g) + H2O(l) -> H2CO3(aq)");
    ASSERT_TRUE(states.ok());
    const StateSymbol expected[] = {StateSymbol::Solid, StateSymbol::Gas, StateSymbol::Liquid,
                                    StateSymbol::Aqueous};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(states->species[i].state, expected[i]);
}

TEST(EquationBalancer, RefusesWithAReason)
{
    const struct {
        const char* equation;
        const char* message;
        std::size_t column;
    } cases[] = {
        {"", "The equation is empty.", 0},
        {"H2 + O2",
         "The equation has no arrow: write -> (or →, =) between the reactants and the "
         "products.",
         0},
        {"-> H2O", "The left side of the equation is empty.", 0},
        {"H2 + O2 -> ", "The right side of the equation is empty.", 0},
        {"H2 -> H2O -> O2",
         "The equation has a second arrow at column 11; write one arrow between the reactants "
         "and the products.",
         11},
        {"H2 + O2 -> H2O = H2O2",
         "The equation has a second arrow at column 16; write one arrow between the reactants "
         "and the products.",
         16},
        {"H2 + + O2 -> H2O", "A species is missing at column 6.", 6},
        {"H2 + O2 + -> H2O", "A species is missing at column 11.", 11},
        {"H2 + O2 -> H2O + ", "A species is missing at column 18.", 18},  // past the end
        {"H2 + O2 → H2O\xff", "The text is not valid UTF-8 at column 14.", 14},
        {"Na+ + Cl- -> NaCl",
         "A species is missing at column 5; a charge is written after ^, as in Na^+.", 5},
        {"2 KMnO4 + 16 HCl -> 2 KCL",
         "Species 3, \"KCL\", cannot be read at column 25: no element has the symbol L.", 25},
        {"H2 + o2 -> H2O",
         "Species 2, \"o2\", cannot be read at column 6: element symbols start with a capital "
         "letter.",
         6},
        {"Na + Cl- -> NaCl",
         "Species 2, \"Cl-\", cannot be read at column 8: a charge is written after ^, as in "
         "^2-.",
         8},
        {"H2 + (aq) -> H2O",
         "Species 2, \"(aq)\", cannot be read at column 6: the formula is empty.", 6},
        {"2 3H2O -> H2 + O2", "Species 1 has a second coefficient at column 3.", 3},
        {"H2 + O2 -> H2O + H2O2",
         "This equation has 2 independent balancings, so no single answer is right: it may join "
         "two reactions; write each as an equation of its own.",
         0},
        // Printed as 5, 2, 6 -> 5, 2, 8 in many books, but 2 H2O2 -> 2 H2O + O2 can be added
        // to it any number of times.
        {"H2O2 + MnO4^- + H^+ -> O2 + Mn^2+ + H2O",
         "This equation has 2 independent balancings, so no single answer is right: it may join "
         "two reactions; write each as an equation of its own.",
         0},
        {"H2 + O2 -> H2O + N2",
         "N stands only on the right side of the equation, so it cannot balance.", 0},
        {"NaCl + H2O -> NaOH + H2",
         "Cl stands only on the left side of the equation, so it cannot balance.", 0},
        {"Zn -> Zn^2+",
         "Only the right side of the equation carries a charge, so the charge "
         "cannot balance.",
         0},
        {"H2O2 + O2 -> H2O",
         "This equation cannot be balanced as written: the balancing puts \"O2\" on the other "
         "side of the arrow.",
         0},
        {"NO2 + H2O2 -> HNO3 + O2",
         "This equation cannot be balanced as written: the balancing leaves out \"O2\".", 0},
        {"HNO3 + Fe3O4 + Fe2O3 -> NH3 + FeO",
         "This equation cannot be balanced as written: the balancing leaves out \"HNO3\", "
         "\"NH3\".",
         0},
        {"Fe^2+ -> Fe^3+",
         "This equation cannot be balanced: no coefficients balance every "
         "element and the charge at once.",
         0},
        {"H2O2 + MnO2 -> H2O + O2 + MnO2",
         "\"MnO2\" stands on both sides of the equation; leave out a species that does not "
         "react, such as a catalyst.",
         0},
        {"H2 + H2 + O2 -> H2O",
         "\"H2\" is written twice on one side of the equation; write it "
         "once.",
         0},
    };
    for (const auto& c : cases) {
        const auto b = balanceEquation(c.equation);
        ASSERT_FALSE(b.ok()) << c.equation;
        EXPECT_EQ(b.failure().message, c.message) << c.equation;
        EXPECT_EQ(b.failure().column, c.column) << c.equation;
    }
}

TEST(EquationBalancer, RefusesWhatIsTooLargeToWorkOut)
{
    // n reactants of H2 and one product.
    const auto equation = [](std::size_t n) {
        std::string text = "H2";
        for (std::size_t i = 1; i < n; ++i)
            text += " + H2";
        return text + " -> H2";
    };
    EXPECT_TRUE(readEquation(equation(kMaxSpecies - 1)).ok());
    const auto tooMany = readEquation(equation(kMaxSpecies));
    ASSERT_FALSE(tooMany.ok());
    EXPECT_EQ(tooMany.failure().message, "The equation has more than 100 species.");

    // Groups of about 10^8 atoms: the balancing has coefficients near 10^16, so its atoms
    // (near 10^24) would overflow 64 bits.
    const auto b = balanceEquation("((H9973)9967)((O9949)9941) -> ((H9931)9929) + "
                                   "((O9923)9907)((H9901)9887)");
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.failure().message,
              "The coefficients of this equation are too large to be worked out exactly.");
}

TEST(EquationSpecies, FoundByHowTheyAreWrittenOrByFormula)
{
    const auto e = readEquation("CaCO3(s) + 2HCl(aq) -> CaCl2(aq) + H2O(l) + CO2(g)");
    ASSERT_TRUE(e.ok());
    const struct {
        const char* name;
        std::size_t index;
    } found[] = {{"CaCO3(s)", 0}, {"CaCO3", 0}, {" HCl ", 1},  {"HCl(aq)", 1},
                 {"CO2", 4},      {"OCO", 4},   {"H2O (l)", 3}};
    for (const auto& f : found) {
        const auto i = findSpecies(*e, f.name);
        ASSERT_TRUE(i.ok()) << f.name << ": " << i.failure().message;
        EXPECT_EQ(*i, f.index) << f.name;
    }
    for (const char* missing : {"CaO", "HCl(g)", "", "Xx"}) {
        const auto i = findSpecies(*e, missing);
        ASSERT_FALSE(i.ok()) << missing;
        EXPECT_EQ(i.failure().message, "\"" + std::string(missing) + "\" is not in the equation.");
    }
    const auto both = readEquation("H2O(g) -> H2O(l)");
    ASSERT_TRUE(both.ok());
    const auto twice = findSpecies(*both, "H2O");
    ASSERT_FALSE(twice.ok());
    EXPECT_EQ(twice.failure().message, "\"H2O\" stands more than once in the equation; add its "
                                       "state symbol to say which one is meant.");
    EXPECT_EQ(*findSpecies(*both, "H2O(l)"), 1u);
}

}  // namespace
}  // namespace titrava
