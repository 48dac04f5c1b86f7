// The table coloured by a property or by classes: cells, their texts, the legend, and what a
// screen reader says for a cell.
#include <logic/colours/class_colours.h>
#include <logic/colours/table_colouring.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

TEST(TableColouring, PropertyCellsLegendAndUnits)
{
    // Melting points of hydrogen, helium (none given here), iron and mercury.
    const std::vector<std::string> stored = {"14.01", "", "1811", "234.32"};
    const TableColouring kelvin = colourByProperty("Melting point /K", stored, Unit::Kelvin,
                                                   ScaleKind::Linear, Palette::Viridis, '.');
    const TableColouring celsius = colourByProperty("Melting point /K", stored, Unit::Celsius,
                                                    ScaleKind::Linear, Palette::Viridis, '.');
    EXPECT_EQ(kelvin.valueTexts, (std::vector<std::string>{"14.01", "", "1811", "234.32"}));
    EXPECT_EQ(celsius.valueTexts, (std::vector<std::string>{"-259.14", "", "1538", "-38.83"}));
    EXPECT_EQ(kelvin.cells, celsius.cells);  // a unit changes the texts, never the colours
    EXPECT_EQ(kelvin.cells[0].fill, paletteColour(Palette::Viridis, 0.0));
    EXPECT_EQ(kelvin.cells[2].fill, paletteColour(Palette::Viridis, 1.0));
    EXPECT_EQ(kelvin.cells[1], noValueColours());

    const Legend& legend = celsius.legend;
    EXPECT_EQ(legend.title, "Melting point");
    ASSERT_TRUE(legend.scale);
    EXPECT_EQ(legend.scale->unit, "°C");
    EXPECT_EQ(legend.scale->minimum, "-259.14");
    EXPECT_EQ(legend.scale->maximum, "1538");
    ASSERT_EQ(legend.entries.size(), 1u);
    EXPECT_EQ(legend.entries[0].label, "No value");
    EXPECT_EQ(legend.entries[0].colours, noValueColours());
}

TEST(TableColouring, LogarithmicScaleNamesTheValuesItCannotShow)
{
    const std::vector<std::string> affinities = {"0.754", "-0.07", "0", "3.612724"};
    const TableColouring log =
        colourByProperty("Electron affinity /eV", affinities, Unit::ElectronVolt,
                         ScaleKind::Logarithmic, Palette::Cividis, '.');
    EXPECT_EQ(log.cells[1], noValueColours());
    EXPECT_EQ(log.cells[2], noValueColours());
    EXPECT_EQ(log.valueTexts[1], "-0.07");  // the number is still shown, on the no-value style
    ASSERT_EQ(log.legend.entries.size(), 1u);
    EXPECT_EQ(log.legend.entries[0].label, "No value, or not positive (logarithmic scale)");
    EXPECT_EQ(log.legend.scale->minimum, "0.754");
    EXPECT_EQ(log.legend.scale->unit, "eV");

    // Every value shown: no no-value entry; no value at all: no scale.
    const std::vector<std::string> full = {"1", "2"};
    EXPECT_TRUE(colourByProperty("Natural isotopes", full, Unit::AsStored, ScaleKind::Linear,
                                 Palette::Viridis, '.')
                    .legend.entries.empty());
    const std::vector<std::string> empty = {"", ""};
    EXPECT_FALSE(colourByProperty("Natural isotopes", empty, Unit::AsStored, ScaleKind::Linear,
                                  Palette::Viridis, '.')
                     .legend.scale);
}

TEST(TableColouring, ClassesListOnlyWhatTheTableShowsInTheirOrder)
{
    const std::vector<std::string> categories = {"reactive nonmetal", "noble gas", "alkali metal",
                                                 "", "unknown"};
    const TableColouring byCategory = colourByCategory(categories);
    EXPECT_EQ(byCategory.cells[0], categoryColours(Category::ReactiveNonmetal));
    EXPECT_EQ(byCategory.cells[3], noValueColours());
    EXPECT_EQ(byCategory.valueTexts[2], "Alkali metal");
    std::vector<std::string> labels;
    for (const auto& entry : byCategory.legend.entries)
        labels.push_back(entry.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Alkali metal", "Reactive nonmetal", "Noble gas",
                                                "Unknown properties"}));
    EXPECT_FALSE(byCategory.legend.scale);

    const TableColouring byBlock = colourByBlock(118);
    EXPECT_EQ(byBlock.legend.entries.size(), 4u);
    EXPECT_EQ(byBlock.valueTexts[25], "d block");

    const std::vector<std::string> melting = {"14.01", "234.32", "1811", ""};
    const std::vector<std::string> boiling = {"20.28", "629.88", "3134", ""};
    const TableColouring byState = colourByState(melting, boiling, 298.15, '.');
    EXPECT_EQ(byState.legend.title, "State at 298.15 K");
    EXPECT_EQ(byState.valueTexts,
              (std::vector<std::string>{"Gas", "Liquid", "Solid", "Unknown state"}));
    EXPECT_EQ(byState.legend.entries.size(), 4u);
}

TEST(TableColouring, AccessibleNamesSayNameNumberAndValue)
{
    EXPECT_EQ(cellAccessibleName("Iron", 26, valueWithUnit("1811", "K")), "Iron, 26, 1811 K");
    EXPECT_EQ(cellAccessibleName("Iron", 26, valueWithUnit("7.874", "g cm⁻³")),
              "Iron, 26, 7.874 g cm⁻³");
    EXPECT_EQ(cellAccessibleName("Iron", 26, valueWithUnit("4", "")), "Iron, 26, 4");
    EXPECT_EQ(cellAccessibleName("Iron", 26, valueWithUnit("", "K")), "Iron, 26, no value");
    EXPECT_EQ(cellAccessibleName("Iron", 26, "Transition metal"), "Iron, 26, Transition metal");
}

}  // namespace
}  // namespace titrava
