#include <logic/cli/reaction_command.h>

#include <logic/cli/command_options.h>
#include <logic/equations/convention_reaction.h>
#include <logic/equations/equation.h>
#include <logic/equations/reaction_report.h>
#include <logic/numbers/numbers.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>

namespace titrava {
namespace {

Failure failWith(const char* pattern, std::initializer_list<std::string_view> args = {})
{
    return fail(fillText(translate("CommandLine", pattern), args));
}

// An argument that is not an option: most often an equation left without quotes, which the
// shell splits at its blanks.
std::function<Failure(const std::string&)> stray(const char* mode)
{
    return [mode](const std::string& arg) {
        return failWith(TITRAVA_TEXT_NOOP("CommandLine",
                                          "%1 takes the equation as one argument: put it in "
                                          "quotes, as in %1 \"H2 + O2 -> H2O\" (\"%2\" is left "
                                          "over)"),
                        {mode, arg});
    };
}

int failed(const Failure& failure, std::ostream& err)
{
    printError(err, failure.message);
    return 1;
}

}  // namespace

int runBalanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    OptionRules rules{.mode = "--balance", .valued = {"--balance"}, .stray = stray("--balance")};
    rules.missingValue = [](const std::string&) {
        return failWith(TITRAVA_TEXT_NOOP(
            "CommandLine", "--balance needs an equation, such as \"H2 + O2 -> H2O\""));
    };
    const auto options = readCommandOptions(args, rules);
    if (!options)
        return failed(options.failure(), err);
    const auto balanced = balanceEquation(options->value("--balance"));
    if (!balanced)
        return failed(balanced.failure(), err);
    out << plainEquation(*balanced) << "\n";
    out.flush();
    return 0;
}

Result<ReactOptions> readReactOptions(const std::vector<std::string>& args)
{
    static const std::map<std::string, const char*, std::less<>> kMissing = {
        {"--react",
         TITRAVA_TEXT_NOOP("CommandLine", "--react needs an equation, such as \"CaCO3 -> "
                                          "CaO + CO2\"")},
        {"--given", TITRAVA_TEXT_NOOP("CommandLine", "--given needs SPECIES=AMOUNT, such as "
                                                     "CaCO3=25g")},
        {"--product",
         TITRAVA_TEXT_NOOP("CommandLine", "--product needs a species of the equation")},
        {"--actual", TITRAVA_TEXT_NOOP("CommandLine", "--actual needs the mass of product made, "
                                                      "such as 12.6g")},
        {"--molar-volume", TITRAVA_TEXT_NOOP("CommandLine", "--molar-volume needs the volume of a "
                                                            "mole of gas in dm3, such as 24.0")},
    };
    OptionRules rules{.mode = "--react",
                      .valued = {"--react", "--product", "--actual", "--molar-volume"},
                      .repeats = {"--given"},
                      .stray = stray("--react")};
    rules.missingValue = [](const std::string& option) { return failWith(kMissing.at(option)); };
    const auto read = readCommandOptions(args, rules);
    if (!read)
        return read.failure();
    ReactOptions options;
    for (const std::string& value : read->values("--given")) {
        const auto equals = value.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == value.size())
            return rules.missingValue("--given");
        options.request.given.push_back({value.substr(0, equals), value.substr(equals + 1)});
    }
    if (!read->has("--react"))
        return rules.missingValue("--react");
    options.equation = read->value("--react");
    options.request.product = read->value("--product");
    options.request.actualMass = read->value("--actual");
    if (read->has("--molar-volume")) {
        const std::string& molarVolume = read->value("--molar-volume");
        const auto v = readRegionalNumber(molarVolume, '.');
        if (!v || !(*v > 0) || !std::isfinite(*v))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--molar-volume needs a number above "
                                                             "0 in dm3 per mol, such as 24.0, not "
                                                             "\"%1\""),
                            {molarVolume});
        options.molarVolume = *v;
        options.molarVolumeText = molarVolume;
    }
    return options;
}

int runReactCommand(const Module1& m, const ReactOptions& options, const Convention& c,
                    std::ostream& out, std::ostream& err)
{
    const auto balanced = balanceEquation(options.equation);
    if (!balanced)
        return failed(balanced.failure(), err);
    ReactionSettings settings = reactionSettings(m, c, '.');
    if (options.molarVolume) {
        settings.molarVolume = *options.molarVolume;
        settings.molarVolumeText = options.molarVolumeText;
    }
    const auto quantities = computeReactingQuantities(*balanced, options.request, settings);
    if (!quantities)
        return failed(quantities.failure(), err);
    out << reactionReport(*balanced, *quantities);
    out.flush();
    return 0;
}

}  // namespace titrava
