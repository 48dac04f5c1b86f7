#include <titrava/windows/explorer_drawing.h>

#include <titrava/logic/element_names.h>
#include <titrava/logic/element_symbols.h>
#include <titrava/logic/element_table.h>
#include <titrava/windows/text_bridge.h>

#include <QDir>
#include <QFile>
#include <QLocale>

namespace titrava {
namespace {

// A names file is about 1.5 kB; anything far larger is no names file.
constexpr qint64 kMaxNamesBytes = 64 * 1024;

// The user's language as the names files are named: "de", "nb"; Norwegian counts as Bokmål.
QString namesLanguage()
{
    const QString language = qtText(userLanguage()).section(QLatin1Char('_'), 0, 0).toLower();
    return language == QLatin1String("no") ? QStringLiteral("nb") : language;
}

}  // namespace

std::vector<std::string> localElementNames(const QString& programDir)
{
    const QString language = namesLanguage();
    if (language.isEmpty() || language == QLatin1String("en") || language == QLatin1String("c"))
        return {};
    QFile file(QDir(programDir).filePath(QStringLiteral("names/%1.txt").arg(language)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxNamesBytes)
        return {};
    auto names = readElementNames(file.readAll().toStdString());
    return names ? std::move(*names) : std::vector<std::string>();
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
