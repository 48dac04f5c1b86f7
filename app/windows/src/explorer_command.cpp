#include <titrava/windows/explorer_command.h>

#include <titrava/logic/atomic_file.h>
#include <titrava/logic/element_table.h>
#include <titrava/logic/translate.h>
#include <titrava/windows/explorer_drawing.h>
#include <titrava/windows/plot_picture.h>
#include <titrava/windows/table_picture.h>
#include <titrava/windows/text_bridge.h>

#include <QBuffer>
#include <algorithm>
#include <map>
#include <optional>

namespace titrava {
namespace {

// The options with their values; --periodic-table and --log stand alone.
using Options = std::map<std::string, std::string>;

std::optional<Options> readOptions(const std::vector<std::string>& args, std::ostream& err)
{
    static const char* const flags[] = {"--periodic-table", "--log"};
    static const char* const valued[] = {"--colour-by", "--temperature", "--svg", "--png"};
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (std::find(std::begin(flags), std::end(flags), option) != std::end(flags)) {
            options[option];
            continue;
        }
        if (std::find(std::begin(valued), std::end(valued), option) == std::end(valued)) {
            err << "titrava: " << fillText(translate("CommandLine", "unknown option %1"), {option})
                << "\n";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            err << "titrava: " << option << " needs a value\n";
            return std::nullopt;
        }
        options[option] = args[++i];
    }
    return options;
}

void listColourings(const Module1& m, std::ostream& err)
{
    err << "titrava: the table can be coloured by category, block, state or one of:\n";
    for (const std::string& heading : colourableHeadings(m))
        err << "  " << heading << "\n";
}

}  // namespace

bool periodicTableWritesImage(const std::vector<std::string>& args)
{
    return std::find(args.begin(), args.end(), "--png") != args.end() ||
           std::find(args.begin(), args.end(), "--svg") != args.end();
}

int runPeriodicTableCommand(const Module1& m, const std::vector<std::string>& args,
                            std::ostream& out, std::ostream& err, const TableImageWriter& images)
{
    const auto options = readOptions(args, err);
    if (!options)
        return 1;
    if (!options->count("--colour-by")) {
        err << "titrava: --periodic-table needs --colour-by WHAT (category, block, state or a "
               "heading)\n";
        return 1;
    }
    const Result<ColourBy> by = readColourBy(m, options->at("--colour-by"));
    if (!by) {
        err << "titrava: " << by.failure().message << "\n";
        listColourings(m, err);
        return 1;
    }
    ColourOptions colour;
    if (options->count("--temperature")) {
        if (by->kind != ColourKind::State) {
            err << "titrava: --temperature goes with --colour-by state\n";
            return 1;
        }
        const Result<double> kelvin = readKelvin(options->at("--temperature"), '.');
        if (!kelvin) {
            err << "titrava: " << kelvin.failure().message << "\n";
            return 1;
        }
        colour.kelvin = *kelvin;
    }
    if (options->count("--log")) {
        if (by->kind != ColourKind::Property) {
            err << "titrava: --log goes with a property, not with " << options->at("--colour-by")
                << "\n";
            return 1;
        }
        colour.scale = ScaleKind::Logarithmic;
    }

    if (!options->count("--svg") && !options->count("--png")) {
        const std::vector<std::string> symbols = recordTexts(m, kSymbolHeading);
        const std::vector<std::string> values = colourValues(m, *by, colour.kelvin);
        for (int n = 1; n <= kElementCount; ++n)
            out << n << '\t' << symbols[n - 1] << '\t' << values[n - 1] << '\n';
        return 0;
    }
    bool ok = true;
    for (const auto& [option, kind] :
         {std::pair("--png", ImageKind::Png), std::pair("--svg", ImageKind::Svg)}) {
        if (!options->count(option))
            continue;
        if (const std::string error = images(*by, colour, kind, options->at(option));
            !error.empty()) {
            err << "titrava: " << error << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

TableImageWriter tableImageWriter(const Module1& m)
{
    return [&m, names = localElementNames()](const ColourBy& by, const ColourOptions& options,
                                             ImageKind kind, const std::string& file) {
        const TablePicture picture =
            drawTable(explorerDrawing(m, by, options, names, regionalDecimalSeparator()),
                      standardPictureSize());
        QByteArray bytes;
        if (kind == ImageKind::Svg) {
            bytes = pictureSvg(picture);
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            pictureImage(picture, kImageScale).save(&buffer, "PNG");
        }
        const Result<void> written = writeFileAtomically(file, bytes.toStdString());
        return written ? std::string() : written.failure().message;
    };
}

}  // namespace titrava
