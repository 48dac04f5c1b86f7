#include <titrava/windows/plot_command.h>

#include <titrava/logic/atomic_file.h>
#include <titrava/logic/element_table.h>
#include <titrava/logic/plot_csv.h>
#include <titrava/logic/plot_request.h>
#include <titrava/logic/record_headings.h>
#include <titrava/logic/translate.h>

#include <algorithm>
#include <map>
#include <optional>

namespace titrava {
namespace {

// The options of --plot, each with its value; an option not named here is an error.
using Options = std::map<std::string, std::string>;

std::optional<Options> readOptions(const std::vector<std::string>& args, std::ostream& err)
{
    static const char* const known[] = {"--plot", "--element", "--png", "--svg", "--csv"};
    Options options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (std::find(std::begin(known), std::end(known), args[i]) == std::end(known)) {
            err << "titrava: " << fillText(translate("CommandLine", "unknown option %1"), {args[i]})
                << "\n";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            err << "titrava: " << fillText(translate("CommandLine", "%1 needs a value"), {args[i]})
                << "\n";
            return std::nullopt;
        }
        options[args[i]] = args[i + 1];
    }
    return options;
}

void listHeadings(const Module1& m, std::ostream& err)
{
    err << "titrava: " << translate("CommandLine", "the headings that can be plotted are:") << "\n";
    for (const auto& heading : plottedHeadings(m))
        err << "  " << shownHeading(heading) << "\n";
}

bool write(const std::string& file, const std::string& bytes, std::ostream& err)
{
    const Result<void> written = writeFileAtomically(file, bytes);
    if (!written)
        err << "titrava: " << written.failure().message << "\n";
    return written.ok();
}

}  // namespace

bool plotWritesImage(const std::vector<std::string>& args)
{
    // Options and values alternate, as readOptions takes them.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i] == "--png" || args[i] == "--svg")
            return true;
    }
    return false;
}

int runPlotCommand(Module1& m, const std::vector<std::string>& args, std::ostream& err,
                   const PlotImageWriter& images)
{
    const auto options = readOptions(args, err);
    if (!options)
        return 1;
    if (!options->count("--element")) {
        err << "titrava: " << translate("CommandLine", "--plot needs --element SYMBOL") << "\n";
        return 1;
    }
    // The heading as stored or as the user's language shows it.
    const std::string& typed = options->at("--plot");
    const std::optional<int> shown = recordByShownHeading(m, typed);
    const Result<int> record = shown ? Result<int>(*shown) : recordOf(m, typed);
    if (!record) {
        err << "titrava: " << record.failure().message << "\n";
        listHeadings(m, err);
        return 1;
    }
    const std::string heading(headingOf(m, *record));
    if (!holdsNumbers(m, *record)) {
        err << "titrava: "
            << fillText(translate("CommandLine", "\"%1\" holds words, not numbers to plot"),
                        {typed})
            << "\n";
        listHeadings(m, err);
        return 1;
    }
    const std::string& element = options->at("--element");
    const Result<int> n = elementOf(element);
    if (!n) {
        err << "titrava: " << n.failure().message << "\n";
        return 1;
    }
    const ElementPlots plots = buildElementPlots(m, *n, *record, '.');
    bool ok = true;
    if (options->count("--csv"))
        ok = write(options->at("--csv"),
                   plotCsv(m, {{&plots.period, plots.captions.period},
                               {&plots.group, plots.captions.group}}),
                   err);
    for (const auto& [option, kind] :
         {std::pair("--png", ImageKind::Png), std::pair("--svg", ImageKind::Svg)}) {
        if (!options->count(option))
            continue;
        if (const std::string error = images(*n, heading, kind, options->at(option));
            !error.empty()) {
            err << "titrava: " << error << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

int runTableCsvCommand(const Module1& m, const std::vector<std::string>& args, std::ostream& err)
{
    if (args.size() != 1) {
        err << "titrava: " << translate("CommandLine", "--table-csv needs one file name") << "\n";
        return 1;
    }
    return write(args.front(), elementTableCsv(m), err) ? 0 : 1;
}

}  // namespace titrava
