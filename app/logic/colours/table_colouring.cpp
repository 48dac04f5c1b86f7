#include <logic/colours/table_colouring.h>

#include <logic/colours/class_colours.h>
#include <logic/elements/record_headings.h>
#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <algorithm>

namespace titrava {
namespace {

// The stored text of the first element whose value is `value`, in the unit.
std::string textOfValue(std::span<const std::optional<double>> values,
                        std::span<const std::string> stored, double value, std::string_view heading,
                        Unit unit, char decimalSeparator)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return convertedText(stored[i], heading, unit, decimalSeparator);
    return {};
}

// One legend entry per class that some cell shows, in the order given.
template <typename Class, std::size_t N>
std::vector<LegendEntry> entriesOf(const std::vector<Class>& shown,
                                   const std::array<Class, N>& order, std::string (*name)(Class),
                                   CellColours (*colours)(Class))
{
    std::vector<LegendEntry> entries;
    for (Class c : order)
        if (std::find(shown.begin(), shown.end(), c) != shown.end())
            entries.push_back({name(c), colours(c)});
    return entries;
}

template <typename Class, std::size_t N>
TableColouring colourByClass(const std::vector<Class>& classes, const std::array<Class, N>& order,
                             std::string (*name)(Class), CellColours (*colours)(Class),
                             std::string title)
{
    TableColouring colouring;
    for (Class c : classes) {
        colouring.cells.push_back(colours(c));
        colouring.valueTexts.push_back(name(c));
    }
    colouring.legend.title = std::move(title);
    colouring.legend.entries = entriesOf(classes, order, name, colours);
    return colouring;
}

}  // namespace

TableColouring colourByProperty(std::string_view heading, std::span<const std::string> stored,
                                Unit unit, ScaleKind kind, Palette palette, char decimalSeparator)
{
    std::vector<std::optional<double>> values;
    for (const std::string& text : stored)
        values.push_back(propertyValue(text));
    const ColourScale scale(values, kind, palette);

    TableColouring colouring;
    bool anyWithout = false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        colouring.cells.push_back(scale.colours(values[i]));
        anyWithout = anyWithout || !scale.shows(values[i]);
        colouring.valueTexts.push_back(convertedText(stored[i], heading, unit, decimalSeparator));
    }
    Legend& legend = colouring.legend;
    legend.title = shownName(heading);
    if (!scale.empty())
        legend.scale = ScaleLegend{
            unitSymbol(unit, heading),
            textOfValue(values, stored, scale.minimum(), heading, unit, decimalSeparator),
            textOfValue(values, stored, scale.maximum(), heading, unit, decimalSeparator), kind,
            palette};
    if (anyWithout)
        legend.entries.push_back(
            {kind == ScaleKind::Logarithmic
                 ? translate("TableColouring", "No value, or not positive (logarithmic scale)")
                 : translate("TableColouring", "No value"),
             noValueColours()});
    return colouring;
}

TableColouring colourByCategory(std::span<const std::string> categories)
{
    std::vector<Category> classes;
    for (const std::string& text : categories)
        classes.push_back(categoryOf(text));
    return colourByClass(classes, kCategories, categoryName, categoryColours,
                         translate("TableColouring", "Category"));
}

TableColouring colourByBlock(int count)
{
    std::vector<Block> classes;
    for (int n = 1; n <= count; ++n)
        classes.push_back(blockOf(n));
    constexpr std::array<Block, 4> kOrder = {Block::S, Block::P, Block::D, Block::F};
    return colourByClass(classes, kOrder, blockName, blockColours,
                         translate("TableColouring", "Block"));
}

TableColouring colourByState(std::span<const std::string> meltingPoints,
                             std::span<const std::string> boilingPoints, double kelvin,
                             char decimalSeparator)
{
    std::vector<MatterState> classes;
    const std::size_t count = std::max(meltingPoints.size(), boilingPoints.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto melting =
            i < meltingPoints.size() ? propertyValue(meltingPoints[i]) : std::nullopt;
        const auto boiling =
            i < boilingPoints.size() ? propertyValue(boilingPoints[i]) : std::nullopt;
        classes.push_back(stateAt(melting, boiling, kelvin));
    }
    constexpr std::array<MatterState, 4> kOrder = {MatterState::Solid, MatterState::Liquid,
                                                   MatterState::Gas, MatterState::Unknown};
    return colourByClass(classes, kOrder, stateName, stateColours,
                         fillText(translate("TableColouring", "State at %1 K"),
                                  {formatDouble(kelvin, decimalSeparator)}));
}

std::string valueWithUnit(std::string_view value, std::string_view unit)
{
    if (value.empty() || unit.empty())
        return std::string(value);
    return fillText(translate("TableColouring", "%1 %2", "a value and its unit"), {value, unit});
}

std::string cellAccessibleName(std::string_view name, int atomicNumber, std::string_view valueText)
{
    const std::string number = std::to_string(atomicNumber);
    if (valueText.empty())
        return fillText(translate("TableColouring", "%1, %2, no value"), {name, number});
    return fillText(translate("TableColouring", "%1, %2, %3", "element name, atomic number, value"),
                    {name, number, valueText});
}

}  // namespace titrava
