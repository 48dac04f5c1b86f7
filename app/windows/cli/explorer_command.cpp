#include <windows/cli/explorer_command.h>

#include <logic/cli/command_options.h>
#include <logic/elements/element_table.h>
#include <logic/files/atomic_file.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>
#include <windows/charts/plot_picture.h>
#include <windows/common/text_bridge.h>
#include <windows/explorer/explorer_drawing.h>
#include <windows/explorer/table_picture.h>

#include <QBuffer>
#include <algorithm>
#include <optional>

namespace titrava {
namespace {

const OptionRules kTableRules{.mode = "--periodic-table",
                              .flags = {"--periodic-table", "--log"},
                              .valued = {"--colour-by", "--temperature", "--svg", "--png"},
                              .outputs = {"--svg", "--png"}};

void listColourings(const Module1& m, std::ostream& err)
{
    printError(err, translate("CommandLine",
                              "the table can be coloured by category, block, state or one of:"));
    for (const std::string& heading : colourableHeadings(m))
        err << "  " << shownText(heading) << "\n";
}

}  // namespace

bool periodicTableWritesImage(const std::vector<std::string>& args)
{
    const auto options = readCommandOptions(args, kTableRules);
    return options && (options->has("--png") || options->has("--svg"));
}

int runPeriodicTableCommand(const Module1& m, const std::vector<std::string>& args,
                            std::ostream& out, std::ostream& err, const TableImageWriter& images)
{
    const auto options = readCommandOptions(args, kTableRules);
    if (!options) {
        printError(err, options.failure().message);
        return 1;
    }
    if (!options->has("--colour-by")) {
        printError(err, translate("CommandLine", "--periodic-table needs --colour-by WHAT "
                                                 "(category, block, state or a heading)"));
        return 1;
    }
    const Result<ColourBy> by = readColourBy(m, options->value("--colour-by"));
    if (!by) {
        printError(err, by.failure().message);
        listColourings(m, err);
        return 1;
    }
    ColourOptions colour;
    if (options->has("--temperature")) {
        if (by->kind != ColourKind::State) {
            printError(err, translate("CommandLine", "--temperature goes with --colour-by state"));
            return 1;
        }
        const Result<double> kelvin = readKelvin(options->value("--temperature"), '.');
        if (!kelvin) {
            printError(err, kelvin.failure().message);
            return 1;
        }
        colour.kelvin = *kelvin;
    }
    if (options->has("--log")) {
        if (by->kind != ColourKind::Property) {
            printError(err,
                       fillText(translate("CommandLine", "--log goes with a property, not with %1"),
                                {options->value("--colour-by")}));
            return 1;
        }
        colour.scale = ScaleKind::Logarithmic;
    }

    if (!options->has("--svg") && !options->has("--png")) {
        const std::vector<std::string> symbols = recordTexts(m, kSymbolHeading);
        const std::vector<std::string> values = colourValues(m, *by, colour.kelvin);
        for (int n = 1; n <= kElementCount; ++n)
            out << n << '\t' << symbols[n - 1] << '\t' << values[n - 1] << '\n';
        return 0;
    }
    bool ok = true;
    for (const auto& [option, kind] :
         {std::pair("--png", ImageKind::Png), std::pair("--svg", ImageKind::Svg)}) {
        if (!options->has(option))
            continue;
        if (const std::string error = images(*by, colour, kind, options->value(option));
            !error.empty()) {
            printError(err, error);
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
