#include "titration_text.h"

#include <titrava/logic/atomic_file.h>
#include <titrava/logic/convention_titration.h>
#include <titrava/logic/numbers.h>
#include <titrava/logic/titration_command.h>
#include <titrava/logic/titration_input.h>
#include <titrava/logic/translate.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>

namespace titrava {
namespace {

Failure failWith(const char* pattern, std::initializer_list<std::string_view> args = {})
{
    return fail(fillText(translate("CommandLine", pattern), args));
}

int failed(const Failure& failure, std::ostream& err)
{
    err << "titrava: " << failure.message << "\n";
    return 1;
}

// Every option of a mode takes one value; each may be given once.
using Options = std::map<std::string, std::string>;

Result<Options> readOptions(const std::vector<std::string>& args,
                            std::initializer_list<const char*> known)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return arg == k; }))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "unknown option %1"), {arg});
        if (options.count(arg))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 is given twice"), {arg});
        if (i + 1 >= args.size() || args[i + 1].empty())
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 needs a value"), {arg});
        options[arg] = args[++i];
    }
    return options;
}

std::string valueOf(const Options& options, const std::string& name)
{
    const auto found = options.find(name);
    return found == options.end() ? std::string() : found->second;
}

// "cm3" and "mol/dm3", or "ml" and "mol/l": typed as a terminal shows them anywhere.
struct PlainUnits {
    std::string small, concentration, massConcentration;
};

PlainUnits plainUnits(VolumeUnits units)
{
    if (units == VolumeUnits::Millilitres)
        return {"ml", "mol/l", "g/l"};
    return {"cm3", "mol/dm3", "g/dm3"};
}

}  // namespace

Result<CurveCommand> readCurveCommand(const std::vector<std::string>& args)
{
    auto options = readOptions(args, {"--titration-curve", "--concentration", "--volume", "--pka",
                                      "--titrant-concentration", "--titrant-pka", "--at", "--csv",
                                      "--png", "--svg"});
    if (!options)
        return options.failure();
    const std::string flask = valueOf(*options, "--titration-curve");
    if (flask != "acid" && flask != "base")
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-curve needs acid or base: "
                                                         "what the flask holds"));
    for (const char* required : {"--concentration", "--volume", "--titrant-concentration"})
        if (!options->count(required))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-curve needs %1"),
                            {required});
    PhTitrationText text;
    text.analyte = flask == "acid" ? FlaskSolution::Acid : FlaskSolution::Base;
    text.analyteConcentration = valueOf(*options, "--concentration");
    text.analyteVolume = valueOf(*options, "--volume");
    text.analytePka = valueOf(*options, "--pka");
    text.titrantConcentration = valueOf(*options, "--titrant-concentration");
    text.titrantPka = valueOf(*options, "--titrant-pka");
    auto titration = readPhTitration(text, '.');
    if (!titration)
        return titration.failure();
    // The model's own checks (ranges, a rising pKa list) before anything is printed.
    if (auto model = PhCurveModel::create(*titration); !model)
        return model.failure();
    CurveCommand command;
    command.titration = *std::move(titration);
    if (options->count("--at")) {
        auto volumes = readNumberList(valueOf(*options, "--at"), '.',
                                      TITRAVA_TEXT_NOOP("Titration", "the volumes added"));
        if (!volumes)
            return volumes.failure();
        if (volumes->empty())
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--at needs volumes added, such as "
                                                             "0,25,50"));
        command.at = *std::move(volumes);
    }
    command.csvFile = valueOf(*options, "--csv");
    command.pngFile = valueOf(*options, "--png");
    command.svgFile = valueOf(*options, "--svg");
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
            err << "titrava: " << error << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

Result<ResultCommand> readResultCommand(const std::vector<std::string>& args)
{
    // The mode's own option takes no value.
    std::vector<std::string> rest;
    for (const auto& arg : args)
        if (arg != "--titration-result")
            rest.push_back(arg);
    if (rest.size() + 1 < args.size())
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 is given twice"),
                        {"--titration-result"});
    auto options = readOptions(rest, {"--titres", "--rough", "--tolerance",
                                      "--titrant-concentration", "--aliquot", "--ratio",
                                      "--equation", "--titrant", "--analyte", "--analyte-formula"});
    if (!options)
        return options.failure();
    ResultCommand command;
    command.titres = splitList(valueOf(*options, "--titres"), '.');
    if (command.titres.empty())
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-result needs --titres "
                                                         "T1,T2,..., the titres in cm3"));
    for (const char* required : {"--titrant-concentration", "--aliquot"})
        if (!options->count(required))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-result needs %1"),
                            {required});
    command.titrantConcentration = valueOf(*options, "--titrant-concentration");
    command.aliquot = valueOf(*options, "--aliquot");
    if (options->count("--rough")) {
        const std::string text = valueOf(*options, "--rough");
        std::size_t run = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), run);
        if (error != std::errc{} || end != text.data() + text.size() || run == 0)
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--rough needs the number of the "
                                                             "rough run, such as 1, not \"%1\""),
                            {text});
        command.roughRun = run;
    }
    if (options->count("--tolerance")) {
        const std::string text = valueOf(*options, "--tolerance");
        const auto d = titration::readDatum(text, '.');
        if (!d || d->value < 0)
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--tolerance needs a volume of zero "
                                                             "or more in cm3, such as 0.10, not "
                                                             "\"%1\""),
                            {text});
        command.tolerance = d->value;
    }
    const bool byEquation = options->count("--equation") > 0;
    if (options->count("--ratio") == byEquation)
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--titration-result needs either --ratio "
                                                         "A:B or --equation with --titrant and "
                                                         "--analyte"));
    if (byEquation && (!options->count("--titrant") || !options->count("--analyte")))
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--equation needs --titrant SPECIES and "
                                                         "--analyte SPECIES, the two that react "
                                                         "in the titration"));
    if (options->count("--ratio")) {
        const auto ratio = readMoleRatio(valueOf(*options, "--ratio"));
        if (!ratio)
            return ratio.failure();
        command.ratio = *ratio;
    }
    command.equation = valueOf(*options, "--equation");
    command.titrant = valueOf(*options, "--titrant");
    command.analyte = valueOf(*options, "--analyte");
    command.analyteFormula = valueOf(*options, "--analyte-formula");
    return command;
}

int runResultCommand(const Module1& m, const ResultCommand& command, const Convention& c,
                     std::ostream& out, std::ostream& err)
{
    std::vector<TitreRun> runs;
    for (const auto& titre : command.titres)
        runs.push_back(titreOnly(titre));
    TitreOptions options;
    applyConvention(c, options);
    if (command.roughRun)
        options.roughRun = *command.roughRun - 1;
    if (command.tolerance)
        options.tolerance = *command.tolerance;
    const auto analysis = analyseTitres(runs, options);
    if (!analysis)
        return failed(analysis.failure(), err);
    if (analysis->needsRepeating())
        return failed(fail(analysis->repeatMessage), err);

    TitrationData data;
    applyConvention(c, data);
    data.knownConcentration = command.titrantConcentration;
    data.aliquot = command.aliquot;
    data.titrantName = command.titrant;
    data.analyteName = command.analyte;
    std::vector<std::string> preface;
    if (command.ratio) {
        data.ratio = *command.ratio;
    } else {
        const auto ratio =
            moleRatioFromEquation(command.equation, command.titrant, command.analyte);
        if (!ratio)
            return failed(ratio.failure(), err);
        data.ratio = ratio->ratio;
        data.titrantName = ratio->titrant;
        data.analyteName = ratio->analyte;
        preface.push_back(ratio->equation);
    }
    if (!command.analyteFormula.empty()) {
        const auto mass = analyteMolarMass(m, command.analyteFormula, '.', c);
        if (!mass)
            return failed(mass.failure(), err);
        data.unknownMolarMass = mass->molarMass;
        data.molarMassWorking = mass->working;
    }
    const auto answer = computeTitration(*analysis, data);
    if (!answer)
        return failed(answer.failure(), err);

    const PlainUnits units = plainUnits(c.volumeUnits);
    std::string concordant;
    for (const std::size_t run : analysis->concordant)
        concordant += (concordant.empty() ? "" : ", ") + analysis->runs[run - 1].titreText;
    out << fillText(translate("CommandLine", "Concordant titres: %1 %2"), {concordant, units.small})
        << "\n"
        << fillText(translate("CommandLine", "Mean titre: %1 %2"),
                    {analysis->meanText, units.small})
        << "\n"
        << fillText(translate("CommandLine", "Concentration of the analyte: %1 %2"),
                    {answer->concentrationText, units.concentration})
        << "\n";
    if (answer->massConcentration)
        out << fillText(translate("CommandLine", "Mass concentration of the analyte: %1 %2"),
                        {answer->massConcentrationText, units.massConcentration})
            << "\n";
    out << fillText(translate("CommandLine", "Percentage uncertainty: %1 %"),
                    {answer->uncertaintyText})
        << "\n\n";
    for (const auto& line : preface)
        out << line << "\n";
    for (const auto& run : analysis->runs)
        if (!run.reason.empty())
            out << run.reason << "\n";
    for (const auto& line : answer->working)
        out << line << "\n";
    out.flush();
    return 0;
}

}  // namespace titrava
