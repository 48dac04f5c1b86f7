#include <logic/titration/titration_text.h>

#include <logic/cli/command_options.h>
#include <logic/cli/titration_command.h>
#include <logic/files/atomic_file.h>
#include <logic/numbers/numbers.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>
#include <logic/titration/titration_input.h>
#include <logic/titration/titration_report.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace titrava {
namespace {

Failure failWith(const char* pattern, std::initializer_list<std::string_view> args = {})
{
    return fail(fillText(translate("CommandLine", pattern), args));
}

int failed(const Failure& failure, std::ostream& err)
{
    printError(err, failure.message);
    return 1;
}

}  // namespace

Result<CurveCommand> readCurveCommand(const std::vector<std::string>& args)
{
    auto options =
        readCommandOptions(args, {.mode = "--titration-curve",
                                  .valued = {"--titration-curve", "--concentration", "--volume",
                                             "--pka", "--titrant-concentration", "--titrant-pka",
                                             "--at", "--csv", "--png", "--svg"},
                                  .outputs = {"--csv", "--png", "--svg"}});
    if (!options)
        return options.failure();
    const std::string& flask = options->value("--titration-curve");
    if (flask != "acid" && flask != "base")
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-curve needs acid or base: "
                                                         "what the flask holds"));
    for (const char* required : {"--concentration", "--volume", "--titrant-concentration"})
        if (!options->has(required))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-curve needs %1"),
                            {required});
    PhTitrationText text;
    text.analyte = flask == "acid" ? FlaskSolution::Acid : FlaskSolution::Base;
    text.analyteConcentration = options->value("--concentration");
    text.analyteVolume = options->value("--volume");
    text.analytePka = options->value("--pka");
    text.titrantConcentration = options->value("--titrant-concentration");
    text.titrantPka = options->value("--titrant-pka");
    auto titration = readPhTitration(text, '.');
    if (!titration)
        return titration.failure();
    // The model's own checks (ranges, a rising pKa list) before anything is printed.
    if (auto model = PhCurveModel::create(*titration); !model)
        return model.failure();
    CurveCommand command;
    command.titration = *std::move(titration);
    if (options->has("--at")) {
        auto volumes = readNumberList(options->value("--at"), '.',
                                      TITRAVA_TEXT_NOOP("Titration", "the volumes added"));
        if (!volumes)
            return volumes.failure();
        if (volumes->empty())
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--at needs volumes added, such as "
                                                             "0,25,50"));
        command.at = *std::move(volumes);
    }
    command.csvFile = options->value("--csv");
    command.pngFile = options->value("--png");
    command.svgFile = options->value("--svg");
    return command;
}

int runCurveCommand(const CurveCommand& command, std::ostream& out, std::ostream& err,
                    const CurveImageWriter& images)
{
    auto curve = makeTitrationCurve(command.titration, standardIndicators(), command.at);
    if (!curve)
        return failed(curve.failure(), err);
    const VolumeUnitTexts units;
    for (const auto& line : describeCurveFeatures(curve->features, units, '.'))
        out << line << "\n";
    if (command.at)
        for (const CurvePoint& p : curve->points)
            out << fillText(translate("CommandLine", "pH at %1 %2 added: %3"),
                            {formatFixed(p.volume, 2, '.'), units.small, formatFixed(p.ph, 2, '.')})
                << "\n";
    out.flush();
    bool ok = true;
    if (!command.csvFile.empty()) {
        const Result<void> written =
            writeFileAtomically(command.csvFile, titrationCurveCsv(curve->points));
        if (!written) {
            failed(written.failure(), err);
            ok = false;
        }
    }
    // The picture shows the whole curve, whatever volumes --at picked.
    if (command.pngFile.empty() && command.svgFile.empty())
        return ok ? 0 : 1;
    auto drawn = command.at ? makeTitrationCurve(command.titration, standardIndicators(), {})
                            : std::move(curve);
    if (!drawn)
        return failed(drawn.failure(), err);
    for (const auto& [file, kind] : {std::pair(&command.pngFile, ImageKind::Png),
                                     std::pair(&command.svgFile, ImageKind::Svg)}) {
        if (file->empty())
            continue;
        if (const std::string error = images(*drawn, kind, *file); !error.empty()) {
            printError(err, error);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

Result<TitrationRequest> readResultCommand(const std::vector<std::string>& args)
{
    auto options = readCommandOptions(
        args,
        {.mode = "--titration-result",
         .flags = {"--titration-result"},
         .valued = {"--titres", "--rough", "--tolerance", "--titrant-concentration", "--aliquot",
                    "--ratio", "--equation", "--titrant", "--analyte", "--analyte-formula"}});
    if (!options)
        return options.failure();
    TitrationRequest request;
    for (auto& titre : splitList(options->value("--titres"), '.'))
        request.runs.push_back(titreOnly(std::move(titre)));
    if (request.runs.empty())
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-result needs --titres "
                                                         "T1,T2,..., the titres in cm3"));
    for (const char* required : {"--titrant-concentration", "--aliquot"})
        if (!options->has(required))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-result needs %1"),
                            {required});
    request.titrantConcentration = options->value("--titrant-concentration");
    request.aliquot = options->value("--aliquot");
    if (options->has("--rough")) {
        const std::string text = options->value("--rough");
        std::size_t run = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), run);
        if (error != std::errc{} || end != text.data() + text.size() || run == 0)
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--rough needs the number of the "
                                                             "rough run, such as 1, not \"%1\""),
                            {text});
        request.roughRun = run - 1;
    }
    if (options->has("--tolerance")) {
        request.tolerance = options->value("--tolerance");
        const auto d = titration::readDatum(request.tolerance, '.');
        if (!d || d->value < 0)
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--tolerance needs a volume of zero "
                                                             "or more in cm3, such as 0.10, not "
                                                             "\"%1\""),
                            {request.tolerance});
    }
    request.ratioFromEquation = options->has("--equation");
    if (options->has("--ratio") == request.ratioFromEquation)
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-result needs either --ratio "
                                                         "A:B or --equation with --titrant and "
                                                         "--analyte"));
    if (request.ratioFromEquation && (!options->has("--titrant") || !options->has("--analyte")))
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--equation needs --titrant SPECIES and "
                                                         "--analyte SPECIES, the two that react "
                                                         "in the titration"));
    if (options->has("--ratio")) {
        request.ratio = options->value("--ratio");
        if (const auto ratio = readMoleRatio(request.ratio); !ratio)
            return ratio.failure();
    }
    request.equation = options->value("--equation");
    request.titrant = options->value("--titrant");
    request.analyte = options->value("--analyte");
    request.analyteFormula = options->value("--analyte-formula");
    request.typedUnits = true;
    return request;
}

int runResultCommand(const Module1& m, const TitrationRequest& request, const Convention& c,
                     std::ostream& out, std::ostream& err)
{
    const TitrationReport report = titrationReport(m, c, request);
    if (!report.answer)
        return failed(fail(report.refusal), err);
    out << titrationReportText(report);
    out.flush();
    return 0;
}

}  // namespace titrava
