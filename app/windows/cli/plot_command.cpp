#include <windows/cli/plot_command.h>

#include <logic/classic/plot_csv.h>
#include <logic/classic/plot_request.h>
#include <logic/cli/command_options.h>
#include <logic/elements/element_table.h>
#include <logic/elements/record_headings.h>
#include <logic/files/atomic_file.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <optional>

namespace titrava {
namespace {

const OptionRules kPlotRules{.mode = "--plot",
                             .valued = {"--plot", "--element", "--png", "--svg", "--csv"},
                             .outputs = {"--png", "--svg", "--csv"}};

void listHeadings(const Module1& m, std::ostream& err)
{
    printError(err, translate("CommandLine", "the headings that can be plotted are:"));
    for (const auto& heading : plottedHeadings(m))
        err << "  " << shownText(shownHeading(heading)) << "\n";
}

bool write(const std::string& file, const std::string& bytes, std::ostream& err)
{
    const Result<void> written = writeFileAtomically(file, bytes);
    if (!written)
        printError(err, written.failure().message);
    return written.ok();
}

}  // namespace

bool plotWritesImage(const std::vector<std::string>& args)
{
    const auto options = readCommandOptions(args, kPlotRules);
    return options && (options->has("--png") || options->has("--svg"));
}

int runPlotCommand(Module1& m, const std::vector<std::string>& args, std::ostream& err,
                   const PlotImageWriter& images)
{
    const auto options = readCommandOptions(args, kPlotRules);
    if (!options) {
        printError(err, options.failure().message);
        return 1;
    }
    if (!options->has("--element")) {
        printError(err, translate("CommandLine", "--plot needs --element SYMBOL"));
        return 1;
    }
    if (!options->has("--csv") && !options->has("--png") && !options->has("--svg")) {
        printError(err, translate("CommandLine",
                                  "--plot needs somewhere to write: --csv FILE, --png FILE or "
                                  "--svg FILE"));
        return 1;
    }
    // The heading as stored or as the user's language shows it.
    const std::string& typed = options->value("--plot");
    const std::optional<int> shown = recordByShownHeading(m, typed);
    const Result<int> record = shown ? Result<int>(*shown) : recordOf(m, typed);
    if (!record) {
        printError(err, record.failure().message);
        listHeadings(m, err);
        return 1;
    }
    const std::string heading(headingOf(m, *record));
    if (!holdsNumbers(m, *record)) {
        printError(
            err,
            fillText(translate("CommandLine", "\"%1\" holds words, not numbers to plot"), {typed}));
        listHeadings(m, err);
        return 1;
    }
    const std::string& element = options->value("--element");
    const Result<int> n = elementOf(element);
    if (!n) {
        printError(err, n.failure().message);
        return 1;
    }
    const ElementPlots plots = buildElementPlots(m, *n, *record, '.');
    bool ok = true;
    if (options->has("--csv"))
        ok = write(options->value("--csv"),
                   plotCsv(m, {{&plots.period, plots.captions.period},
                               {&plots.group, plots.captions.group}}),
                   err);
    for (const auto& [option, kind] :
         {std::pair("--png", ImageKind::Png), std::pair("--svg", ImageKind::Svg)}) {
        if (!options->has(option))
            continue;
        if (const std::string error = images(*n, heading, kind, options->value(option));
            !error.empty()) {
            printError(err, error);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

int runTableCsvCommand(const Module1& m, const std::vector<std::string>& args, std::ostream& err)
{
    OptionRules rules{.mode = "--table-csv", .valued = {"--table-csv"}};
    rules.missingValue = [](const std::string&) {
        return fail(translate("CommandLine", "--table-csv needs one file name"));
    };
    const auto options = readCommandOptions(args, rules);
    if (!options) {
        printError(err, options.failure().message);
        return 1;
    }
    return write(options->value("--table-csv"), elementTableCsv(m), err) ? 0 : 1;
}

}  // namespace titrava
