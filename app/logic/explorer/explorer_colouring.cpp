#include <logic/explorer/explorer_colouring.h>

#include <logic/elements/element_category.h>
#include <logic/elements/element_table.h>
#include <logic/elements/periodic_layout.h>
#include <logic/text/translate.h>

#include <algorithm>

namespace titrava {

std::vector<std::string> recordTexts(const Module1& m, std::string_view heading)
{
    std::vector<std::string> texts(kElementCount);
    const Result<int> record = recordOf(m, heading);
    if (!record)
        return texts;
    for (int n = 1; n <= kElementCount; ++n)
        texts[n - 1] = std::string(m.ElementTable.text(*record, n));
    return texts;
}

Unit unitFor(std::string_view heading, UnitChoice units)
{
    const std::vector<Unit> choices = unitChoices(heading);
    for (Unit wanted : {units.temperature, units.energy})
        if (std::find(choices.begin(), choices.end(), wanted) != choices.end())
            return wanted;
    return choices.front();
}

std::string shownUnit(std::string_view heading, Unit unit)
{
    if (heading == kMassHeading)
        return std::string(kAtomicMassUnit);
    return unitSymbol(unit, heading);
}

std::vector<std::string> colourableHeadings(const Module1& m)
{
    std::vector<std::string> headings;
    if (m.Records.mass)
        headings.emplace_back(headingOf(m, *m.Records.mass));
    for (int record : m.Records.plotted)
        headings.emplace_back(headingOf(m, record));
    return headings;
}

Result<ColourBy> readColourBy(const Module1& m, std::string_view what)
{
    if (what == "category")
        return ColourBy{ColourKind::Category, {}};
    if (what == "block")
        return ColourBy{ColourKind::Block, {}};
    if (what == "state")
        return ColourBy{ColourKind::State, {}};
    const Result<int> record = recordOf(m, what);
    if (!record)
        return record.failure();
    if (!holdsNumbers(m, *record))
        return fail(fillText(
            translate("ExplorerColouring", "\"%1\" holds words, not numbers to colour by."),
            {what}));
    return ColourBy{ColourKind::Property, std::string(what)};
}

TableColouring colourTable(const Module1& m, const ColourBy& by, const ColourOptions& options,
                           char decimalSeparator)
{
    switch (by.kind) {
    case ColourKind::Category:
        return colourByCategory(recordTexts(m, kCategoryHeading));
    case ColourKind::Block:
        return colourByBlock(kElementCount);
    case ColourKind::State:
        return colourByState(recordTexts(m, kMeltingPointHeading),
                             recordTexts(m, kBoilingPointHeading), options.kelvin,
                             decimalSeparator);
    case ColourKind::Property:
        break;
    }
    const Unit unit = unitFor(by.heading, options.units);
    TableColouring colouring = colourByProperty(by.heading, recordTexts(m, by.heading), unit,
                                                options.scale, options.palette, decimalSeparator);
    if (colouring.legend.scale)
        colouring.legend.scale->unit = shownUnit(by.heading, unit);
    return colouring;
}

std::vector<std::string> colourValues(const Module1& m, const ColourBy& by, double kelvin)
{
    std::vector<std::string> values;
    values.reserve(kElementCount);
    switch (by.kind) {
    case ColourKind::Category:
        for (const std::string& text : recordTexts(m, kCategoryHeading))
            values.emplace_back(text.empty() ? std::string_view() : categoryKey(categoryOf(text)));
        return values;
    case ColourKind::Block:
        for (int n = 1; n <= kElementCount; ++n)
            values.emplace_back(blockLetter(blockOf(n)));
        return values;
    case ColourKind::State: {
        const std::vector<std::string> melting = recordTexts(m, kMeltingPointHeading);
        const std::vector<std::string> boiling = recordTexts(m, kBoilingPointHeading);
        for (int n = 1; n <= kElementCount; ++n)
            values.emplace_back(stateKey(
                stateAt(propertyValue(melting[n - 1]), propertyValue(boiling[n - 1]), kelvin)));
        return values;
    }
    case ColourKind::Property:
        break;
    }
    return recordTexts(m, by.heading);
}

}  // namespace titrava
