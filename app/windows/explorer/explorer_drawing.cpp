#include <windows/explorer/explorer_drawing.h>

#include <logic/elements/element_names.h>
#include <logic/elements/element_symbols.h>
#include <logic/elements/element_table.h>
#include <windows/common/text_bridge.h>

#include <QLocale>

namespace titrava {
std::vector<std::string> localElementNames()
{
    const std::vector<std::string>& installed = installedElementNames();
    if (installed.size() != static_cast<std::size_t>(kElementCount) + 1)
        return {};
    return {installed.begin() + 1, installed.end()};
}

TableDrawing explorerDrawing(const Module1& m, const ColourBy& by, const ColourOptions& options,
                             const std::vector<std::string>& localNames, char decimalSeparator)
{
    TableDrawing drawing;
    drawing.colouring = colourTable(m, by, options, decimalSeparator);
    if (drawing.colouring.legend.scale)
        drawing.unit = qtText(drawing.colouring.legend.scale->unit);
    const std::vector<std::string> symbols = recordTexts(m, kSymbolHeading);
    const std::vector<std::string> values = colourValues(m, by, options.kelvin);
    const bool local = localNames.size() == static_cast<std::size_t>(kElementCount);
    for (int n = 1; n <= kElementCount; ++n) {
        // A table without a symbol still names the element's group in a picture.
        drawing.symbols.push_back(
            qtText(symbols[n - 1].empty() ? elementSymbol(n) : std::string_view(symbols[n - 1])));
        drawing.names.push_back(qtText(local ? localNames[n - 1] : elementName(m, n)));
        drawing.dataValues.push_back(qtText(values[n - 1]));
    }
    return drawing;
}

QString cellAccessibleName(const TableDrawing& drawing, int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    return qtText(cellAccessibleName(
        plainText(drawing.names[i]), n,
        valueWithUnit(drawing.colouring.valueTexts[i], plainText(drawing.unit))));
}

}  // namespace titrava
