// What the element explorer colours by, as the command line names it and as the window picks it
// from the table's records.
#include "table_fixture.h"
#include <logic/explorer/explorer_colouring.h>

#include <gtest/gtest.h>

namespace titrava {
namespace {

class ExplorerColouring : public ::testing::Test {
protected:
    void SetUp() override
    {
        headRecords(m,
                    {kMassHeading, kNameHeading, kSymbolHeading, "Melting point /K",
                     "Boiling point /K", "1st ionisation energy /eV", "Category", kGroupHeading});
        // Mercury and iron; bromine has no boiling point here.
        set(80, {"200.59", "Mercury", "Hg", "234.32", "629.88", "10.437504", "transition metal"});
        set(26, {"55.845", "Iron", "Fe", "1811", "3134", "7.9024681", "transition metal"});
        set(35, {"79.904", "Bromine", "Br", "265.8", "", "11.81381", "halogen"});
        findRecords(m);  // again, now that the records hold their values
    }
    void set(int n, std::initializer_list<const char*> texts)
    {
        int record = 0;
        for (const char* text : texts)
            m.ElementTable.set(record++, n, text);
    }
    Module1 m;
};

TEST_F(ExplorerColouring, TheCommandLineNamesClassesOrHeadingsOfNumbers)
{
    EXPECT_EQ(*readColourBy(m, "category"), (ColourBy{ColourKind::Category, {}}));
    EXPECT_EQ(*readColourBy(m, "block"), (ColourBy{ColourKind::Block, {}}));
    EXPECT_EQ(*readColourBy(m, "state"), (ColourBy{ColourKind::State, {}}));
    EXPECT_EQ(*readColourBy(m, "Melting point /K"),
              (ColourBy{ColourKind::Property, "Melting point /K"}));
    EXPECT_EQ(*readColourBy(m, "Atomic mass"), (ColourBy{ColourKind::Property, "Atomic mass"}));
    EXPECT_EQ(readColourBy(m, "Melting point").failure().message,
              "no property has the heading \"Melting point\"");
    EXPECT_EQ(readColourBy(m, "Name").failure().message,
              "\"Name\" holds words, not numbers to colour by.");
    EXPECT_FALSE(readColourBy(m, "State"));  // the words are the command line's, as written
    EXPECT_EQ(colourableHeadings(m),
              (std::vector<std::string>{"Atomic mass", "Melting point /K", "Boiling point /K",
                                        "1st ionisation energy /eV"}));
}

TEST_F(ExplorerColouring, TheChosenUnitsReachTheCellsAndTheLegendButNotTheColours)
{
    const ColourBy melting{ColourKind::Property, "Melting point /K"};
    ColourOptions options;
    const TableColouring kelvin = colourTable(m, melting, options, '.');
    options.units.temperature = Unit::Celsius;
    options.units.energy = Unit::KilojoulePerMole;
    const TableColouring celsius = colourTable(m, melting, options, ',');
    // CRC Handbook: iron melts at 1538 °C, mercury at -38.83 °C.
    EXPECT_EQ(celsius.valueTexts[25], "1538");
    EXPECT_EQ(celsius.valueTexts[79], "-38,83");
    ASSERT_TRUE(celsius.legend.scale);
    EXPECT_EQ(celsius.legend.scale->unit, "°C");
    EXPECT_EQ(celsius.legend.scale->minimum, "-38,83");
    EXPECT_EQ(celsius.cells, kelvin.cells);

    const TableColouring energy =
        colourTable(m, {ColourKind::Property, "1st ionisation energy /eV"}, options, '.');
    EXPECT_EQ(energy.legend.scale->unit, "kJ mol⁻¹");
    // NIST: iron's first ionisation energy, 7.9024681 eV, times the Faraday constant
    // (96.485 kJ mol⁻¹ per eV) is 762.47 kJ mol⁻¹ (CRC Handbook: 762.5), to six figures.
    EXPECT_EQ(energy.valueTexts[25], "762.472");
    const TableColouring mass = colourTable(m, {ColourKind::Property, "Atomic mass"}, options, '.');
    EXPECT_EQ(mass.legend.scale->unit, "u");
}

TEST_F(ExplorerColouring, EachElementIsTaggedWithWhatItIsColouredBy)
{
    const auto values = [this](ColourKind kind, const std::string& heading = {}) {
        return colourValues(m, {kind, heading}, kRoomTemperature);
    };
    EXPECT_EQ(values(ColourKind::Property, "Melting point /K")[25], "1811");
    EXPECT_EQ(values(ColourKind::Property, "Melting point /K")[0], "");
    EXPECT_EQ(values(ColourKind::Category)[34], "halogen");
    EXPECT_EQ(values(ColourKind::Category)[0], "") << "no category stored";
    EXPECT_EQ(values(ColourKind::Block)[0], "s");
    EXPECT_EQ(values(ColourKind::Block)[25], "d");
    EXPECT_EQ(values(ColourKind::Block)[57], "f");
    const std::vector<std::string> states = values(ColourKind::State);
    ASSERT_EQ(states.size(), 118u);
    EXPECT_EQ(states[79], "liquid");
    EXPECT_EQ(states[25], "solid");
    EXPECT_EQ(states[34], "unknown") << "above its melting point without a boiling point";
    EXPECT_EQ(colourValues(m, {ColourKind::State, {}}, 2000.0)[25], "liquid");
    // The colouring's own classes agree with the tags.
    ColourOptions hot;
    hot.kelvin = 2000.0;
    EXPECT_EQ(colourTable(m, {ColourKind::State, {}}, hot, '.').legend.title, "State at 2000 K");
}

}  // namespace
}  // namespace titrava
