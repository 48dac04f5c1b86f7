// School compounds weighed with the shipped element table. The expected masses were summed
// by hand from the IUPAC standard atomic weights of 2021, abridged as a school table prints
// them, and rounded to the decimals of the least precise mass used.
#include "shipped_files.h"
#include <logic/elements/element_loader.h>
#include <logic/formula/formula_mass.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

using testing::ShippedFile;

class ShippedFormulaMasses : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        module_ = new Module1;
        ASSERT_TRUE(loadElementFile(ShippedFile("elements.dat"), *module_, nullptr, '.').ok());
    }
    static void TearDownTestSuite()
    {
        delete module_;
        module_ = nullptr;
    }
    static Module1* module_;
};

Module1* ShippedFormulaMasses::module_ = nullptr;

TEST_F(ShippedFormulaMasses, CommonSchoolCompounds)
{
    const struct {
        const char* formula;
        const char* molarMass;
    } cases[] = {
        {"H2O", "18.015"},
        {"CO2", "44.009"},
        {"NaCl", "58.44"},
        {"HCl", "36.46"},
        {"H2SO4", "98.07"},
        {"HNO3", "63.012"},
        {"NaOH", "39.997"},
        {"KOH", "56.105"},
        {"Ca(OH)2", "74.092"},
        {"CaCO3", "100.086"},
        {"NaHCO3", "84.006"},
        {"Na2CO3", "105.988"},
        {"NH3", "17.031"},
        {"NH4Cl", "53.49"},
        {"(NH4)2SO4", "132.13"},
        {"KMnO4", "158.032"},
        {"K2Cr2O7", "294.181"},
        {"CuSO4", "159.60"},
        {"CuSO4·5H2O", "249.68"},
        {"CaCl2.2H2O", "147.01"},
        {"Na2CO3*10H2O", "286.138"},
        {"MgSO4·7H2O", "246.47"},
        {"FeSO4·7H2O", "278.01"},
        {"C6H12O6", "180.156"},
        {"C2H5OH", "46.069"},
        {"CH3COOH", "60.052"},
        {"AgNO3", "169.87"},
        {"Pb(NO3)2", "331.2"},
        {"KI", "166.00"},
        {"Fe2O3", "159.687"},
        {"Al2(SO4)3", "342.13"},
        {"CaSO4·2H2O", "172.16"},
        {"BaCl2·2H2O", "244.26"},
        {"ZnSO4·7H2O", "287.54"},
        {"Na3PO4·12H2O", "380.120"},
    };
    for (const auto& c : cases) {
        const auto r = computeFormulaMass(*module_, c.formula, '.');
        ASSERT_TRUE(r.ok()) << c.formula << ": " << columnMessage(r.failure());
        EXPECT_EQ(r->molarMassText, c.molarMass) << c.formula;
    }
}

TEST_F(ShippedFormulaMasses, EveryElementOfTheTableCanBeWeighed)
{
    for (int n = 1; n <= 118; ++n) {
        const std::string symbol(module_->ElementTable.text(2, n));
        const auto r = computeFormulaMass(*module_, symbol, '.');
        ASSERT_TRUE(r.ok()) << symbol << ": " << columnMessage(r.failure());
        EXPECT_EQ(r->rows.at(0).atomicNumber, n) << symbol;
    }
}

}  // namespace
}  // namespace titrava
