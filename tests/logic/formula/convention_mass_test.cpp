#include "table_fixture.h"
#include <logic/formula/convention_mass.h>
#include <logic/text/translate.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace titrava {
namespace {

// A few masses as the element table stores them; element 43 has none, 44 a text.
Module1 smallTable(char separator = '.')
{
    Module1 m;
    headRecords(m, {kMassHeading, kNameHeading});
    const struct {
        int n;
        const char* name;
        std::string mass;
    } rows[] = {{1, "Hydrogen", "1.008"},  {6, "Carbon", "12.011"},    {7, "Nitrogen", "14.007"},
                {8, "Oxygen", "15.999"},   {11, "Sodium", "22.990"},   {16, "Sulfur", "32.06"},
                {17, "Chlorine", "35.45"}, {20, "Calcium", "40.078"},  {29, "Copper", "63.546"},
                {82, "Lead", "207.2"},     {44, "Ruthenium", "heavy"}, {87, "Francium", "223"}};
    for (auto r : rows) {
        for (auto& c : r.mass)
            c = c == '.' ? separator : c;
        m.ElementTable.set(0, r.n, r.mass);
        m.ElementTable.set(1, r.n, r.name);
    }
    m.ElementTable.set(1, 43, "Technetium");
    return m;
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
    convention("school-whole", MassRounding::Whole, {{17, "35.5"}, {29, "63.5"}});
const Convention kOneDecimal = convention("school-one-decimal", MassRounding::OneDecimal);

TEST(ConventionMass, RoundsTheTablesMassHalfUpOnItsDecimalText)
{
    const Convention whole = convention("whole", MassRounding::Whole);
    const struct {
        const Convention* convention;
        int atomicNumber;
        const char* table;
        char separator;
        const char* mass;
    } cases[] = {
        {&kOneDecimal, 17, "35.45", '.', "35.5"},  // the half goes up: Cl on a data sheet
        {&kOneDecimal, 1, "1.15", '.', "1.2"},     // binary 1.1499999...: rounded as written
        {&kOneDecimal, 1, "2.25", '.', "2.3"},     // exact in binary: up, not to even
        {&kOneDecimal, 1, "0.45", '.', "0.5"},
        {&kOneDecimal, 29, "63.546", '.', "63.5"},
        {&kOneDecimal, 8, "15.999", '.', "16.0"},  // the carry keeps its decimal
        {&kOneDecimal, 1, "1.008", '.', "1.0"},
        {&kOneDecimal, 16, "32.06", '.', "32.1"},
        {&kOneDecimal, 87, "223", '.', "223.0"},
        {&kOneDecimal, 17, "35,45", ',', "35,5"},  // a table in the region's form
        {&kOneDecimal, 17, "35.45", ',', "35,5"},  // the shipped table, point in a comma region
        {&whole, 17, "35.45", '.', "35"},
        {&whole, 1, "2.5", '.', "3"},
        {&whole, 3, "6.94", '.', "7"},
        {&whole, 82, "207.2", '.', "207"},
        {&kWhole, 17, "35.45", '.', "35.5"},  // the convention's own mass wins
        {&kWhole, 17, "35.45", ',', "35,5"},
        {&whole, 44, "heavy", '.', "heavy"},  // not a number: left for the caller to report
        {&whole, 43, "", '.', ""},            // no mass in the table
    };
    for (const auto& c : cases)
        EXPECT_EQ(conventionMassText(*c.convention, c.atomicNumber, c.table, c.separator), c.mass)
            << c.convention->name << " " << c.table;
    // The default convention leaves every text as the table holds it.
    for (const char* text : {"35.45", "20.180", "97", "heavy", ""})
        EXPECT_EQ(conventionMassText(builtInConvention(), 1, text, '.'), text);
}

TEST(ConventionMass, DataSheetMassesAddUpAsExactNumbers)
{
    const Convention clOnly = convention("cl-only", MassRounding::AsStored, {{17, "35.5"}});
    const struct {
        const Convention* convention;
        const char* formula;
        char separator;
        const char* molarMass;
    } cases[] = {
        {&kWhole, "CuSO4", '.', "159.5"},
        {&kWhole, "CuSO4·5H2O", '.', "249.5"},
        {&kWhole, "CaCO3", '.', "100"},
        {&kWhole, "HCl", '.', "36.5"},
        {&kWhole, "CuSO4", ',', "159,5"},
        {&kOneDecimal, "CuSO4", '.', "159.6"},
        {&kOneDecimal, "H2O", '.', "18.0"},
        {&kOneDecimal, "CaCO3", '.', "100.1"},
        {&kOneDecimal, "HCl", ',', "36,5"},
        {&kWhole, "FrCl", '.', "258.5"},
        // Own masses over stored ones: the least precise mass still sets the decimals.
        {&clOnly, "NaCl", '.', "58.5"},
        {&clOnly, "H2O", '.', "18.015"},
    };
    for (const auto& c : cases) {
        const auto r =
            computeFormulaMass(smallTable(c.separator), c.formula, c.separator, *c.convention);
        ASSERT_TRUE(r.ok()) << c.formula << ": " << columnMessage(r.failure());
        EXPECT_EQ(r.value().molarMassText, c.molarMass) << c.convention->name << " " << c.formula;
    }
}

TEST(ConventionMass, RowsShowTheConventionsMassesAndStillAddUpTo100)
{
    const auto r = computeFormulaMass(smallTable(), "CuSO4", '.', kWhole);
    ASSERT_TRUE(r.ok());
    std::vector<std::string> masses, shares;
    for (const auto& row : r.value().rows) {
        masses.push_back(row.atomicMassText);
        shares.push_back(row.percentText);
    }
    // 63.5 / 159.5 = 39.81 %, 32 / 159.5 = 20.06 %, 64 / 159.5 = 40.13 %.
    EXPECT_EQ(masses, (std::vector<std::string>{"63.5", "32", "16"}));
    EXPECT_EQ(shares, (std::vector<std::string>{"39.8", "20.1", "40.1"}));
    EXPECT_EQ(r.value().rows[0].name, "Copper");
}

TEST(ConventionMass, ErrorsAreTheTablesOwn)
{
    const Convention tc = convention("tc", MassRounding::Whole, {{43, "98"}});
    const struct {
        const Convention* convention;
        const char* formula;
        std::size_t column;
        const char* cause;
    } cases[] = {
        {&kWhole, "TcO4", 1, "the element table holds no atomic mass for Tc"},
        {&kWhole, "NaRu", 3,
         "the atomic mass of Ru in the element table, \"heavy\", is not a positive number"},
        {&kWhole, "Cu(", 3, "the round bracket ( is never closed"},
    };
    for (const auto& c : cases) {
        const auto r = computeFormulaMass(smallTable(), c.formula, '.', *c.convention);
        ASSERT_FALSE(r.ok()) << c.formula;
        EXPECT_EQ(r.failure().column, c.column) << c.formula;
        EXPECT_EQ(r.failure().message, c.cause) << c.formula;
    }
    // A convention that gives a mass the table lacks weighs with it.
    const auto r = computeFormulaMass(smallTable(), "TcO4", '.', tc);
    ASSERT_TRUE(r.ok()) << columnMessage(r.failure());
    EXPECT_EQ(r.value().molarMassText, "162");
}

TEST(ConventionMass, TheDefaultConventionChangesNothing)
{
    for (const char* formula : {"NaCl", "CuSO4·5H2O", "Pb(NO3)2", "H2O", "FrCl", "SO4^2-"}) {
        for (const char separator : {'.', ','}) {
            const Module1 m = smallTable(separator);
            const auto plain = computeFormulaMass(m, formula, separator);
            const auto under = computeFormulaMass(m, formula, separator, builtInConvention());
            ASSERT_TRUE(plain.ok() && under.ok()) << formula;
            EXPECT_EQ(under.value().molarMassText, plain.value().molarMassText) << formula;
            EXPECT_EQ(under.value().decimals, plain.value().decimals) << formula;
            EXPECT_EQ(compositionTable(under.value(), TableLayout::Tabs),
                      compositionTable(plain.value(), TableLayout::Tabs))
                << formula;
        }
    }
}

TEST(ConventionMass, TheWorkingNamesTheConventionInATranslatedPattern)
{
    const auto r = computeFormulaMass(smallTable(), "CuSO4", '.', kWhole);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(atomicMassLines(r.value(), kWhole),
              (std::vector<std::string>{"Ar(Cu) = 63.5, school-whole", "Ar(S) = 32, school-whole",
                                        "Ar(O) = 16, school-whole"}));
    installTranslator([](const char*, const char* source, const char*, int) {
        return std::string(std::strcmp(source, "Ar(%1) = %2, %3") == 0 ? "%3 : Ar(%1) = %2"
                                                                       : source);
    });
    EXPECT_EQ(atomicMassLine("Cu", "63,5", kWhole), "school-whole : Ar(Cu) = 63,5");
    installTranslator({});
}

// Mark schemes: Mr CuSO4·5H2O = 63.5 + 32 + 9 × 16 + 10 × 1 = 249.5 with a secondary data sheet.
TEST(ConventionMass, TheFormulasWorkingAddsEachMassAsManyTimesAsItsAtoms)
{
    const auto r = computeFormulaMass(smallTable(), "CuSO4·5H2O", '.', kWhole);
    ASSERT_TRUE(r.ok());
    const Working working = formulaMassWorking(r.value(), kWhole);
    EXPECT_EQ(working.calculator, Calculator::FormulaMass);
    EXPECT_EQ(working.lines,
              (std::vector<std::string>{"Ar(Cu) = 63.5, school-whole", "Ar(S) = 32, school-whole",
                                        "Ar(O) = 16, school-whole", "Ar(H) = 1, school-whole",
                                        "M(CuSO₄·5H₂O) = 63.5 + 32 + 9 × 16 + 10 × 1 = 249.5 g "
                                        "mol⁻¹"}));
}

}  // namespace
}  // namespace titrava
