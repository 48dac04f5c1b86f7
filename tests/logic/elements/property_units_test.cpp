// Units read from headings, shown as a reader expects, and conversions checked against
// published values: the CRC Handbook's melting points of iron (1538 °C) and mercury
// (-38.83 °C), and hydrogen's first ionisation energy of 1312 kJ mol⁻¹ as school data books
// print it.
#include <logic/elements/property_units.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

TEST(PropertyUnits, ReadsAndShowsTheUnitsOfTheHeadings)
{
    const struct {
        std::string heading, name, unit, shown;
    } cases[] = {
        {"Melting point /K", "Melting point", "K", "K"},
        {"Density /g cm-3", "Density", "g cm-3", "g cm⁻³"},
        {"Molar volume /cm3 mol-1", "Molar volume", "cm3 mol-1", "cm³ mol⁻¹"},
        {"Thermal conductivity /W m-1 K-1", "Thermal conductivity", "W m-1 K-1", "W m⁻¹ K⁻¹"},
        {"Resistivity /uOhm cm", "Resistivity", "uOhm cm", "µΩ cm"},
        {"Thermal expansion /10^-6 K-1", "Thermal expansion", "10^-6 K-1", "10⁻⁶ K⁻¹"},
        {"Speed of sound /m s-1", "Speed of sound", "m s-1", "m s⁻¹"},
        {"Electronegativity /Pauling", "Electronegativity", "Pauling", "Pauling"},
        {"Discovery year", "Discovery year", "", ""},
    };
    for (const auto& c : cases) {
        const HeadingParts parts = splitHeading(c.heading);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.unit, c.unit);
        EXPECT_EQ(displayUnit(parts.unit), c.shown);
        EXPECT_EQ(unitSymbol(Unit::AsStored, c.heading), c.shown);
    }
}

TEST(PropertyUnits, OffersTemperatureAndEnergyUnitsOnly)
{
    const std::vector<Unit> temperatures = {Unit::Kelvin, Unit::Celsius, Unit::Fahrenheit};
    const std::vector<Unit> energies = {Unit::ElectronVolt, Unit::KilojoulePerMole};
    const std::vector<Unit> own = {Unit::AsStored};
    EXPECT_EQ(unitChoices("Melting point /K"), temperatures);
    EXPECT_EQ(unitChoices("Liquid range /K"), temperatures);
    EXPECT_EQ(unitChoices("1st ionisation energy /eV"), energies);
    EXPECT_EQ(unitChoices("Electron affinity /eV"), energies);
    EXPECT_EQ(unitChoices("Thermal expansion /10^-6 K-1"), own);
    EXPECT_EQ(unitChoices("Discovery year"), own);
    EXPECT_FALSE(convertValue(7.874, "Density /g cm-3", Unit::Celsius));
    EXPECT_FALSE(convertValue(1811, "Melting point /K", Unit::KilojoulePerMole));
}

TEST(PropertyUnits, ConvertsKeepingThePrecisionOfTheSource)
{
    const struct {
        std::string stored, heading;
        Unit unit;
        char separator;
        std::string shown;
    } cases[] = {
        {"1811", "Melting point /K", Unit::Celsius, '.', "1538"},
        {"234.32", "Melting point /K", Unit::Celsius, '.', "-38.83"},
        {"234.32", "Melting point /K", Unit::Celsius, ',', "-38,83"},
        {"234.32", "Melting point /K", Unit::Kelvin, ',', "234,32"},
        {"373.15", "Boiling point /K", Unit::Fahrenheit, '.', "212.00"},
        {"273.15", "Melting point /K", Unit::Celsius, '.', "0.00"},
        {"0.95", "Melting point /K", Unit::Celsius, '.', "-272.20"},
        // A liquid range is a difference: a kelvin is a degree Celsius, 1.8 degrees Fahrenheit.
        {"1323", "Liquid range /K", Unit::Celsius, '.', "1323"},
        {"1323", "Liquid range /K", Unit::Fahrenheit, '.', "2381"},
        {"13.598", "1st ionisation energy /eV", Unit::KilojoulePerMole, '.', "1312.0"},
        {"7.9024", "1st ionisation energy /eV", Unit::KilojoulePerMole, '.', "762.47"},
        {"13.598434005136", "1st ionisation energy /eV", Unit::KilojoulePerMole, '.', "1312.05"},
        {"-0.07", "Electron affinity /eV", Unit::KilojoulePerMole, '.', "-7"},  // one figure
        {"7.874", "Density /g cm-3", Unit::AsStored, '.', "7.874"},
        {"", "Melting point /K", Unit::Celsius, '.', ""},
        {"n/a", "Melting point /K", Unit::Celsius, '.', ""},
        {"7.874", "Density /g cm-3", Unit::Celsius, '.', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertedText(c.stored, c.heading, c.unit, c.separator), c.shown)
            << c.stored << " " << c.heading;
    EXPECT_DOUBLE_EQ(*convertValue(0, "Boiling point /K", Unit::Fahrenheit), -459.67);
    EXPECT_NEAR(*convertValue(1, "Electron affinity /eV", Unit::KilojoulePerMole), 96.485, 5e-4);
}

TEST(PropertyUnits, ReadsStoredNumbersOnly)
{
    EXPECT_DOUBLE_EQ(*propertyValue("1811"), 1811);
    EXPECT_DOUBLE_EQ(*propertyValue("1.5e-5"), 1.5e-5);
    EXPECT_DOUBLE_EQ(*propertyValue("-0.07"), -0.07);
    EXPECT_FALSE(propertyValue(""));
    EXPECT_FALSE(propertyValue("  "));
    EXPECT_FALSE(propertyValue("about 1800"));
    EXPECT_FALSE(propertyValue("1800 K"));
}

}  // namespace
}  // namespace titrava
