#include "table_fixture.h"
#include <logic/conventions/convention.h>
#include <logic/formula/click_formula.h>
#include <logic/formula/formula_mass.h>
#include <logic/formula/molar_mass_calculator.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace titrava {
namespace {

constexpr int W = 0;  // the water button
constexpr int H = 1, C = 6, O = 8, Na = 11, S = 16, Cl = 17, Cu = 29;

Module1 tableWithMasses()
{
    Module1 m;
    const struct {
        int n;
        const char* mass;
    } masses[] = {{H, "1.008"}, {C, "12.011"}, {O, "15.999"}, {Na, "22.990"},
                  {S, "32.06"}, {Cl, "35.45"}, {Cu, "63.546"}};
    for (const auto& e : masses)
        m.ElementTable.set(0, e.n, e.mass);
    m.ElementTable.set(0, 80, "heavy");  // not a number: the addition is refused
    headRecords(m, {kMassHeading});
    return m;
}

void click(ClickFormula& f, const std::vector<int>& clicks)
{
    for (const int n : clicks)
        n == W ? f.addWater() : f.addElement(n);
}

struct ClickCase {
    std::vector<int> clicks;
    std::string plain;
    std::string printed;
};

const ClickCase kClickCases[] = {
    {{}, "", ""},
    {{Na, Cl}, "NaCl", "NaCl"},
    {{H, H, O}, "H2O", "H₂O"},
    {{C, H, H, H, C, O, O, H}, "CH3CO2H", "CH₃CO₂H"},
    {{Cu, S, O, O, O, O, W}, "CuSO4.H2O", "CuSO₄·H₂O"},
    {{Cu, S, O, O, O, O, W, W, W, W, W}, "CuSO4.5H2O", "CuSO₄·5H₂O"},
    {{W}, "H2O", "H₂O"},
    {{W, W}, "2H2O", "2H₂O"},
    {{Na, Cl, W, Na, W}, "NaCl.H2O.Na.H2O", "NaCl·H₂O·Na·H₂O"},
    {{Na, -5, 119, Cl}, "NaCl", "NaCl"},  // numbers beyond the table change nothing
};

TEST(ClickFormula, ClicksBuildTheFormula)
{
    for (const auto& c : kClickCases) {
        ClickFormula f;
        click(f, c.clicks);
        EXPECT_EQ(f.plain(), c.plain);
        EXPECT_EQ(f.printed(), c.printed);
        EXPECT_EQ(f.empty(), c.plain.empty());
    }
}

TEST(MolarMassCalculator, FormulaWeighsWhatTheTotalHolds)
{
    for (const auto& c : kClickCases) {
        if (c.clicks.empty())
            continue;
        Module1 m = tableWithMasses();
        MolarMassCalculator calc(m);
        Result<MassCalcView> view = MassCalcView{};
        for (const int n : c.clicks)
            if (n == W || (n >= 1 && n <= kElementCount))
                view = n == W ? calc.addWater('.') : calc.addElement(n, '.');
        EXPECT_EQ(view->formula, c.printed);
        const auto weighed = computeFormulaMass(m, calc.formula().plain(), '.');
        ASSERT_TRUE(weighed.ok()) << c.plain;
        EXPECT_NEAR(weighed->molarMass, m.MolarMassTotal, 1e-4) << c.plain;
    }
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MolarMassCalculator, UndoRestoresExactlyWhatWasShownBefore)
{
    Module1 m = tableWithMasses();
    MolarMassCalculator calc(m);
    struct Before {
        MassCalcScreen screen;
        float total;
        std::string formula;
    };
    std::vector<Before> before;
    for (const int n : {Cu, S, O, O, O, O, W, W, Na}) {
        before.push_back({calc.screen(), m.MolarMassTotal, calc.formula().printed()});
        const auto view = n == W ? calc.addWater('.') : calc.addElement(n, '.');
        ASSERT_TRUE(view.ok());
        EXPECT_EQ(view->screen, calc.screen());
        EXPECT_EQ(calc.additions(), before.size());
    }
    EXPECT_EQ(calc.formula().plain(), "CuSO4.2H2O.Na");
    while (!before.empty()) {
        ASSERT_TRUE(calc.canUndo());
        const auto view = calc.undo();
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(view->screen, before.back().screen);
        EXPECT_EQ(view->formula, before.back().formula);
        EXPECT_EQ(calc.formula().printed(), before.back().formula);
        EXPECT_TRUE(sameBits(m.MolarMassTotal, before.back().total))
            << m.MolarMassTotal << " " << before.back().total;
        before.pop_back();
    }
    EXPECT_FALSE(calc.canUndo());
    EXPECT_FALSE(calc.undo().has_value());
    EXPECT_EQ(m.MolarMassTotal, 0.0f);
}

TEST(MolarMassCalculator, ShowsTheTotalEverywhere)
{
    Module1 m = tableWithMasses();
    MolarMassCalculator calc(m);
    (void)calc.addElement(Na, ',');
    const auto view = calc.addElement(Cl, ',');
    EXPECT_EQ(view->screen, (MassCalcScreen{"35,45", "58,44"}));
    EXPECT_EQ(view->formula, "NaCl");
}

TEST(MolarMassCalculator, RefusedAdditionChangesNothing)
{
    Module1 m = tableWithMasses();
    MolarMassCalculator calc(m);
    (void)calc.addElement(Na, '.');
    const MassCalcScreen shown = calc.screen();
    const float total = m.MolarMassTotal;
    const auto view = calc.addElement(80, '.');
    EXPECT_FALSE(view.ok());
    EXPECT_EQ(calc.screen(), shown);
    EXPECT_EQ(calc.formula().plain(), "Na");
    EXPECT_EQ(m.MolarMassTotal, total);
    ASSERT_TRUE(calc.undo().has_value());  // only the sodium
    EXPECT_FALSE(calc.canUndo());
}

TEST(MolarMassCalculator, ClearEmptiesEverythingAndLeavesNothingToUndo)
{
    Module1 m = tableWithMasses();
    MolarMassCalculator calc(m);
    (void)calc.addElement(Na, '.');
    (void)calc.addWater('.');
    const auto view = calc.clear();
    EXPECT_EQ(view.screen, (MassCalcScreen{"0", "0"}));
    EXPECT_EQ(view.formula, "");
    EXPECT_TRUE(calc.formula().empty());
    EXPECT_EQ(m.MolarMassTotal, 0.0f);
    EXPECT_FALSE(calc.canUndo());
    EXPECT_FALSE(calc.undo().has_value());
    EXPECT_EQ(calc.addElement(Cl, '.')->formula, "Cl");  // starts afresh
}

Convention convention(const char* name, MassRounding rounding,
                      std::map<int, std::string> overrides = {})
{
    Convention c = builtInConvention();
    c.name = name;
    c.massRounding = rounding;
    c.massOverrides = std::move(overrides);
    return c;
}

const Convention kWhole =
    convention("school-whole", MassRounding::Whole, {{Cl, "35.5"}, {Cu, "63.5"}});
const Convention kOneDecimal = convention("school-one-decimal", MassRounding::OneDecimal);

// Mark schemes of secondary exams (data sheets with whole numbers, Cl 35.5 and Cu 63.5) give
// Mr CuSO4 = 159.5, CuSO4·5H2O = 249.5 and HCl = 36.5; those of advanced-level exams (masses to
// one decimal place) CuSO4 = 159.6 and H2O = 18.0.
TEST(MolarMassCalculator, UnderAConventionItAddsTheDataSheetsMasses)
{
    const struct {
        const Convention* convention;
        std::vector<int> clicks;
        const char* selected;
        const char* total;
    } cases[] = {
        {&kWhole, {Cu, S, O, O, O, O}, "16", "159.5"},
        {&kWhole, {Cu, S, O, O, O, O, W, W, W, W, W}, "18", "249.5"},
        {&kWhole, {H, Cl}, "35.5", "36.5"},
        {&kOneDecimal, {Cu, S, O, O, O, O}, "16.0", "159.6"},
        {&kOneDecimal, {H, H, O}, "16.0", "18.0"},
        {&kOneDecimal, {W}, "18.0", "18.0"},
    };
    for (const auto& c : cases) {
        Module1 m = tableWithMasses();
        MolarMassCalculator calc(m);
        EXPECT_FALSE(calc.setConvention(*c.convention, '.').has_value()) << "nothing added yet";
        Result<MassCalcView> view = MassCalcView{};
        for (const int n : c.clicks)
            view = n == W ? calc.addWater('.') : calc.addElement(n, '.');
        ASSERT_TRUE(view.ok());
        EXPECT_EQ(view->screen, (MassCalcScreen{c.selected, c.total}))
            << c.convention->name << " " << view->formula;
    }
}

TEST(MolarMassCalculator, AnotherConventionAddsTheSameClicksAgain)
{
    Module1 m = tableWithMasses();
    MolarMassCalculator calc(m);
    for (const int n : {Cu, S, O, O, O, O})
        (void)calc.addElement(n, '.');
    EXPECT_EQ(calc.screen().total, "159.602");

    const auto view = calc.setConvention(kWhole, '.');
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->screen, (MassCalcScreen{"16", "159.5"}));
    EXPECT_EQ(view->formula, "CuSO₄");
    EXPECT_EQ(m.MolarMassTotal, 159.5f);
    EXPECT_FALSE(calc.setConvention(kWhole, '.').has_value()) << "the same again";

    // Undo steps back through the additions as the new convention weighs them.
    EXPECT_EQ(calc.undo()->screen.total, "143.5");
    EXPECT_EQ(calc.addElement(O, '.')->screen.total, "159.5");
    for (int left = 6; left > 0; --left)
        ASSERT_TRUE(calc.undo().has_value());
    EXPECT_FALSE(calc.canUndo());
    EXPECT_EQ(m.MolarMassTotal, 0.0f);
}

TEST(MolarMassCalculator, TheWorkingNamesTheConventionAndEndsAtTheTotal)
{
    Module1 m = tableWithMasses();
    MolarMassCalculator calc(m);
    EXPECT_TRUE(calc.working().lines.empty());
    (void)calc.setConvention(kWhole, '.');
    for (const int n : {Cu, S, O, O, O, O})
        (void)calc.addElement(n, '.');
    const std::vector<std::string> lines = {"Ar(Cu) = 63.5, school-whole",
                                            "Ar(S) = 32, school-whole", "Ar(O) = 16, school-whole",
                                            "M(CuSO₄) = 63.5 + 32 + 4 × 16 = 159.5 g mol⁻¹"};
    const auto view = calc.addWater('.');
    EXPECT_EQ(view->working.calculator, Calculator::MolarMassTotal);
    EXPECT_EQ(view->working.lines.back(),
              "M(CuSO₄·H₂O) = 63.5 + 32 + 5 × 16 + 2 × 1 = 177.5 g mol⁻¹");
    EXPECT_EQ(calc.undo()->working.lines, lines);
    EXPECT_EQ(calc.working().lines, lines);
    EXPECT_TRUE(calc.clear().working.lines.empty());
}

}  // namespace
}  // namespace titrava
