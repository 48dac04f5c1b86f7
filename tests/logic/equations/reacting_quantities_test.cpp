// Reacting quantities against published answers. The element table is the shipped
// elements.dat; "school whole" masses are those of GCSE data sheets (H 1, C 12, O 16, Ca 40).
#include "../../elementdata/shipped_files.h"
#include <logic/elements/element_loader.h>
#include <logic/equations/reacting_quantities.h>
#include <logic/formula/formula_mass.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace titrava {
namespace {

class ReactingQuantitiesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        table_ = new Module1;
        ASSERT_TRUE(
            loadElementFile(testing::ShippedFile("elements.dat"), *table_, nullptr, '.').ok());
    }
    static void TearDownTestSuite()
    {
        delete table_;
        table_ = nullptr;
    }

    static ReactionSettings tableSettings()
    {
        ReactionSettings s;
        s.molarMass = [](const Formula& f) -> Result<double> {
            const auto m = computeFormulaMass(*table_, f.plain, '.');
            if (!m.ok())
                return fail(columnMessage(m.failure()));
            return m.value().molarMass;
        };
        s.conventionName = "element table";
        return s;
    }

    static ReactionSettings schoolWholeSettings()
    {
        ReactionSettings s;
        s.molarMass = [](const Formula& f) -> Result<double> {
            static const std::map<int, double> masses = {{1, 1}, {6, 12}, {8, 16}, {20, 40}};
            double sum = 0;
            for (const auto& e : f.elements) {
                const auto it = masses.find(e.atomicNumber);
                if (it == masses.end())
                    return fail("This convention has no mass for element " +
                                std::to_string(e.atomicNumber) + ".");
                sum += it->second * static_cast<double>(e.atoms);
            }
            return sum;
        };
        s.conventionName = "school whole";
        return s;
    }

    static Result<ReactingQuantities> react(const char* equation, ReactionRequest request,
                                            const ReactionSettings& settings = tableSettings())
    {
        const auto balanced = balanceEquation(equation);
        EXPECT_TRUE(balanced.ok()) << equation;
        if (!balanced.ok())
            return balanced.failure();
        return computeReactingQuantities(*balanced, request, settings);
    }

    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static Module1* table_;
};

Module1* ReactingQuantitiesTest::table_ = nullptr;

// 25 g CaCO3 decomposed gives 14 g CaO; 12.6 g obtained is a 90 % yield (GCSE revision
// guides' standard example).
TEST_F(ReactingQuantitiesTest, CalciumCarbonateDecomposedAndItsYield)
{
    const auto q = react("CaCO3 -> CaO + CO2", {{{"CaCO3", "25 g"}}, "CaO", "12.6 g"});
    ASSERT_TRUE(q.ok()) << q.failure().message;
    EXPECT_EQ(q->figures, 2);
    EXPECT_NEAR(*q->species[1].mass, 14.0, 0.05);
    EXPECT_NEAR(*q->percentageYield, 90.0, 0.5);
    EXPECT_TRUE(has(q->summary, "Theoretical yield of CaO: 14 g"));
    EXPECT_TRUE(has(q->summary, "Percentage yield: 90 %"));
    EXPECT_EQ(q->summary.front(), "Theoretical yield of CaO: 14 g");  // no limiting reagent
    // The working as a mark scheme sets it out: data to their own figures, steps with one
    // figure more than the answer, answers to the figures of 25 g.
    const std::vector<std::string> start = {
        "Convention: element table",
        "M(CaCO₃) = 100.09 g mol⁻¹",
        "n(CaCO₃) = m ÷ M = 25 g ÷ 100.09 g mol⁻¹ = 0.250 mol",
        "n(CaO) = n(CaCO₃) × 1 ÷ 1 = 0.250 mol",
        "M(CaO) = 56.08 g mol⁻¹",
        "m(CaO) = n × M = 0.250 mol × 56.08 g mol⁻¹ = 14 g",
    };
    ASSERT_GE(q->working.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(q->working.begin(), q->working.begin() + 6), start);
    EXPECT_TRUE(has(q->working, "percentage yield = actual mass ÷ theoretical mass × 100 = "
                                "12.6 g ÷ 14.0 g × 100 = 90 %"));

    // Backwards from the product: 14 g CaO needs 25 g CaCO3.
    const auto back = react("CaCO3 -> CaO + CO2", {{{"CaO", "14 g"}}, "", ""});
    ASSERT_TRUE(back.ok()) << back.failure().message;
    EXPECT_TRUE(has(back->summary, "Mass of CaCO3 that reacts: 25 g"));
}

// Atom economy for hydrogen from methane and steam. CH4 + 2H2O -> CO2 + 4H2: 4 × 2 ÷ (16 +
// 2 × 18) = 15.4 % with the whole masses of GCSE data sheets, 15.5 % with the standard atomic
// weights. Reforming to CO, CH4 + H2O -> CO + 3H2: 17.6 % in the worked example of GCSE
// revision notes (Save My Exams, "Atom economy").
TEST_F(ReactingQuantitiesTest, AtomEconomyOfHydrogenFromMethane)
{
    const auto standard = react("CH4 + H2O -> CO2 + H2", {{}, "H2", ""});
    ASSERT_TRUE(standard.ok()) << standard.failure().message;
    EXPECT_NEAR(*standard->atomEconomy, 15.49, 0.01);
    EXPECT_EQ(standard->summary, std::vector<std::string>{"Atom economy for H2: 15.5 %"});

    const auto whole = react("CH4 + H2O -> CO2 + H2", {{}, "H2", ""}, schoolWholeSettings());
    ASSERT_TRUE(whole.ok()) << whole.failure().message;
    EXPECT_EQ(whole->summary, std::vector<std::string>{"Atom economy for H2: 15.4 %"});
    EXPECT_EQ(whole->working.front(), "Convention: school whole");
    EXPECT_EQ(whole->working.back(), "atom economy = 4 × M(H₂) ÷ (M(CH₄) + 2 × M(H₂O)) × 100 = "
                                     "8 g mol⁻¹ ÷ 52 g mol⁻¹ × 100 = 15.4 %");

    const auto reforming = react("CH4 + H2O -> CO + H2", {{}, "H2", ""}, schoolWholeSettings());
    ASSERT_TRUE(reforming.ok());
    EXPECT_EQ(reforming->summary, std::vector<std::string>{"Atom economy for H2: 17.6 %"});
}

// 5.0 g CaCO3 with excess acid gives 1.2 dm3 CO2 at room temperature and pressure.
TEST_F(ReactingQuantitiesTest, GasVolumeAtTheMolarVolume)
{
    const auto q = react("CaCO3 + HCl -> CaCl2 + H2O + CO2", {{{"CaCO3", "5.0g"}}, "", ""});
    ASSERT_TRUE(q.ok()) << q.failure().message;
    EXPECT_TRUE(has(q->summary, "Volume of CO2: 1.2 dm3"));
    EXPECT_NEAR(*q->species[4].volume, 1.2, 0.01);
    EXPECT_TRUE(has(q->working, "V(CO₂) = n × Vm = 0.0500 mol × 24 dm³ mol⁻¹ = 1.2 dm³"));
    // Water without a state symbol is no gas; with (g) it is.
    EXPECT_FALSE(q->species[3].volume);
    const auto steam = react("CH4 + O2 -> CO2 + H2O(g)", {{{"CH4", "0.100 mol"}}, "", ""});
    ASSERT_TRUE(steam.ok());
    EXPECT_TRUE(has(steam->summary, "Volume of H2O: 4.80 dm3"));

    // At 22.4 dm3/mol (0 °C, 1 atm) the same carbonate gives 1.1 dm3.
    auto stp = tableSettings();
    stp.molarVolume = 22.4;
    const auto cold = react("CaCO3 + HCl -> CaCl2 + H2O + CO2", {{{"CaCO3", "5.0g"}}, "", ""}, stp);
    ASSERT_TRUE(cold.ok());
    EXPECT_TRUE(has(cold->summary, "Volume of CO2: 1.1 dm3"));
}

// OpenStax Chemistry 2e, Example 4.13: 2.00 g Si and 1.50 g N2 in 3Si + 2N2 -> Si3N4 are
// 0.0712 mol and 0.0535 mol; Si is the limiting reactant. Its "Check your learning": 5.00 g
// H2 and 10.0 g O2 forming water, O2 is limiting.
TEST_F(ReactingQuantitiesTest, LimitingReagentAndTheExcess)
{
    const auto q =
        react("3Si(s) + 2N2(g) ⟶ Si3N4(s)", {{{"Si", "2.00 g"}, {"N2", "1.50 g"}}, "", ""});
    ASSERT_TRUE(q.ok()) << q.failure().message;
    EXPECT_NEAR(q->species[0].givenMoles, 0.0712, 0.00005);
    EXPECT_NEAR(q->species[1].givenMoles, 0.0535, 0.00005);
    EXPECT_EQ(q->deciding, 0u);
    EXPECT_EQ(q->species[0].role, QuantityRole::Limiting);
    EXPECT_EQ(q->species[1].role, QuantityRole::Excess);
    EXPECT_EQ(q->summary.front(), "Limiting reagent: Si");
    EXPECT_TRUE(has(q->working, "Limiting reagent: Si, with the smallest amount ÷ coefficient."));
    // Worked by hand: 1.50 g - 2.00 g × (2 × 28.014) ÷ (3 × 28.085) = 0.170 g of N2 left.
    EXPECT_TRUE(has(q->summary, "Excess of N2: 0.00607 mol (0.170 g)"));

    const auto water = react("H2 + O2 -> H2O", {{{"H2", "5.00 g"}, {"O2", "10.0 g"}}, "", ""});
    ASSERT_TRUE(water.ok());
    EXPECT_EQ(water->summary.front(), "Limiting reagent: O2");

    // Amounts in exact proportion leave nothing over.
    const auto exact = react("H2 + O2 -> H2O", {{{"O2", "0.50 mol"}, {"H2", "1.00 mol"}}, "", ""});
    ASSERT_TRUE(exact.ok());
    EXPECT_EQ(exact->species[0].excessMoles, 0.0);
}

// Hand-worked: 25.0 cm3 of 2.00 mol/dm3 HCl is 0.0500 mol, giving 0.0250 mol H2, 0.600 dm3;
// 0.100 mol of electrons deposit 0.0500 mol Cu, 3.18 g; 1.2 dm3 of H2 is 0.050 mol and
// makes 0.050 mol of water, 0.90 g.
TEST_F(ReactingQuantitiesTest, SolutionsGasesAndElectrons)
{
    const auto acid = react("Mg + HCl -> MgCl2 + H2", {{{"HCl", "25.0cm3@2.00M"}}, "", ""});
    ASSERT_TRUE(acid.ok()) << acid.failure().message;
    EXPECT_TRUE(has(acid->summary, "Volume of H2: 0.600 dm3"));
    EXPECT_TRUE(has(acid->working, "n(HCl) = c × V = 2.00 mol dm⁻³ × 0.0250 dm³ = 0.05000 mol"));

    const auto plating = react("Cu^2+ + e^- -> Cu", {{{"e^-", "0.100 mol"}}, "", ""});
    ASSERT_TRUE(plating.ok()) << plating.failure().message;
    EXPECT_TRUE(has(plating->summary, "Theoretical yield of Cu: 3.18 g"));
    EXPECT_TRUE(has(plating->summary, "Mass of Cu^2+ that reacts: 3.18 g"));

    const auto burnt = react("H2 + O2 -> H2O", {{{"H2", "1.2dm3"}}, "", ""});
    ASSERT_TRUE(burnt.ok());
    EXPECT_TRUE(has(burnt->summary, "Theoretical yield of H2O: 0.90 g"));
    EXPECT_TRUE(has(burnt->working, "n(H₂) = V ÷ Vm = 1.2 dm³ ÷ 24 dm³ mol⁻¹ = 0.0500 mol"));
}

TEST_F(ReactingQuantitiesTest, FixedDecimalsAndTheRegionsSeparator)
{
    auto s = tableSettings();
    s.rounding = {ResultRounding::Rule::FixedDecimals, 1};
    s.decimalSeparator = ',';
    const auto q = react("CaCO3 -> CaO + CO2", {{{"CaCO3", "25 g"}}, "CaO", "12,6 g"}, s);
    ASSERT_TRUE(q.ok());
    EXPECT_TRUE(has(q->summary, "Theoretical yield of CaO: 14,0 g"));
    EXPECT_TRUE(has(q->summary, "Percentage yield: 90,0 %"));
    EXPECT_TRUE(has(q->summary, "Atom economy for CaO: 56,0 %"));
}

TEST_F(ReactingQuantitiesTest, RefusesWithAReason)
{
    const char* carbonate = "CaCO3(s) + HCl(aq) -> CaCl2(aq) + H2O(l) + CO2(g)";
    const struct {
        ReactionRequest request;
        const char* message;
    } cases[] = {
        {{{}, "", ""},
         "Nothing is given: give an amount of at least one species, or choose a product for its "
         "atom economy."},
        {{{{"NaCl", "5 g"}}, "", ""}, "\"NaCl\" is not in the equation."},
        {{{}, "CaCO3", ""}, "\"CaCO3\" is a reactant, not a product."},
        {{{}, "CaO", ""}, "\"CaO\" is not in the equation."},
        {{{{"CaCO3", "5 kg"}}, "", ""},
         "The unit of \"5 kg\" is not known: write g, mol, cm3, ml, dm3 or l."},
        {{{{"CaCO3", "25 cm3"}}, "", ""},
         "\"CaCO3(s)\" is not a gas, so its volume needs the concentration of the solution, as "
         "in 25.0 cm3 @ 0.100 mol/dm3."},
        {{{{"HCl", "25 cm3"}}, "", ""},
         "\"HCl(aq)\" is not a gas, so its volume needs the concentration of the solution, as "
         "in 25.0 cm3 @ 0.100 mol/dm3."},
        {{{{"CaCO3", "5 g"}, {"CaCO3(s)", "6 g"}}, "", ""},
         "\"CaCO3(s)\" is given more than once."},
        {{{{"CaCO3", "5 g"}, {"CO2", "2 g"}}, "", ""},
         "Amounts are given for reactants and for the product \"CO2(g)\": give the amounts of "
         "the reactants, and the mass of the product made as its actual mass."},
        {{{{"CaCl2", "5 g"}, {"CO2", "2 g"}}, "", ""},
         "Give the amount of one product only, or the amounts of the reactants."},
        {{{}, "CO2", "2 g"}, "A percentage yield needs the amounts of the reactants."},
        {{{{"CaCl2", "5 g"}}, "", "2 g"}, "Say which product the actual mass is of."},
        {{{{"CaCO3", "5 g"}}, "", "2 g"}, "Say which product the actual mass is of."},
        {{{{"CaCO3", "5 g"}}, "CO2", "2 mol"},
         "The actual yield is a mass, such as 12.6 g, not \"2 mol\"."},
    };
    for (const auto& c : cases) {
        const auto q = react(carbonate, c.request);
        ASSERT_FALSE(q.ok()) << c.message;
        EXPECT_EQ(q.failure().message, c.message);
    }

    EXPECT_EQ(react("Cu^2+ + e^- -> Cu", {{{"e^-", "1 g"}}, "", ""}).failure().message,
              "An amount of electrons is given in mol, not as \"1 g\".");
    EXPECT_EQ(react("Fe^2+ -> Fe^3+ + e^-", {{}, "e^-", ""}).failure().message,
              "The electron has no mass, so it cannot be the chosen product.");
    // The convention's own failure reaches the user as it is.
    EXPECT_EQ(react("Na + Cl2 -> NaCl", {{{"Na", "2.3 g"}}, "", ""}, schoolWholeSettings())
                  .failure()
                  .message,
              "This convention has no mass for element 11.");
    auto noVolume = tableSettings();
    noVolume.molarVolume = 0;
    EXPECT_EQ(react("H2 + O2 -> H2O", {{{"H2", "1 g"}}, "", ""}, noVolume).failure().message,
              "The molar volume must be more than zero.");
}

}  // namespace
}  // namespace titrava
