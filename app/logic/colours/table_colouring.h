#pragma once
// A periodic table coloured by one thing: a numeric property on a colour scale, or the
// elements' category, block or state of matter, with the legend that explains it. The data
// come in as plain texts by atomic number (entry n - 1 for element n), as a record of
// elements.dat holds them.

#include <logic/colours/colour_scale.h>
#include <logic/elements/property_units.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

struct LegendEntry {
    std::string label;  // "Noble gas", "No value"
    CellColours colours;
};

// The continuous part of a property's legend.
struct ScaleLegend {
    std::string unit;     // as shown ("K", "g cm⁻³"); empty for a property without a unit
    std::string minimum;  // the least value shown, in the unit and as precise as stored
    std::string maximum;
    ScaleKind kind = ScaleKind::Linear;
    Palette palette = Palette::Viridis;
};

struct Legend {
    std::string title;                 // "Melting point", "Category", "State at 298.15 K"
    std::vector<LegendEntry> entries;  // the classes shown; for a property the no-value style
    std::optional<ScaleLegend> scale;  // a property's colour scale; nothing for classes
};

struct TableColouring {
    std::vector<CellColours> cells;       // entry n - 1 for element n
    std::vector<std::string> valueTexts;  // what the cell says: value in the unit, class name
    Legend legend;
};

// The values of the property with this heading on a colour scale. The scale is fitted to the
// stored values, so that a unit changes the texts and never the colours (a logarithmic scale
// of temperatures stays one of kelvin). The no-value style, when a cell takes it, is the
// legend's one entry; on a logarithmic scale it names the values that are not positive too.
TableColouring colourByProperty(std::string_view heading, std::span<const std::string> stored,
                                Unit unit, ScaleKind kind, Palette palette, char decimalSeparator);

// Texts of the Category record.
TableColouring colourByCategory(std::span<const std::string> categories);

// Elements 1 to count by their block.
TableColouring colourByBlock(int count);

// Solid, liquid, gas or unknown at `kelvin`, from texts of the melting and boiling points.
TableColouring colourByState(std::span<const std::string> meltingPoints,
                             std::span<const std::string> boilingPoints, double kelvin,
                             char decimalSeparator);

// A value and its unit as a cell shows it: "1811 K", "7.874 g cm⁻³"; the value alone without
// a unit, nothing without a value.
std::string valueWithUnit(std::string_view value, std::string_view unit);

// What a screen reader says for a cell: "Iron, 26, 1811 K"; "Iron, 26, no value" when the
// value text is empty.
std::string cellAccessibleName(std::string_view name, int atomicNumber, std::string_view valueText);

}  // namespace titrava
