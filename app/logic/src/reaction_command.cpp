#include <titrava/logic/reaction_command.h>

#include <titrava/logic/convention_reaction.h>
#include <titrava/logic/equation.h>
#include <titrava/logic/numbers.h>
#include <titrava/logic/reaction_report.h>
#include <titrava/logic/translate.h>

#include <cmath>
#include <initializer_list>

namespace titrava {
namespace {

Failure failWith(const char* pattern, std::initializer_list<std::string_view> args = {})
{
    return fail(fillText(translate("CommandLine", pattern), args));
}

// "--name"; not an arrow such as "->" or "-->".
bool isOption(const std::string& arg)
{
    return arg.size() > 2 && arg.compare(0, 2, "--") == 0 && arg[2] >= 'a' && arg[2] <= 'z';
}

// An argument that is not an option: most often an equation left without quotes, which the
// shell splits at its blanks.
Failure stray(const std::string& arg, const char* mode)
{
    return isOption(arg) ? failWith(TITRAVA_TEXT_NOOP("CommandLine", "unknown option %1"), {arg})
                         : failWith(TITRAVA_TEXT_NOOP("CommandLine",
                                                      "%1 takes the equation as one argument: "
                                                      "put it in quotes, as in %1 \"H2 + O2 -> "
                                                      "H2O\" (\"%2\" is left over)"),
                                    {mode, arg});
}

int failed(const Failure& failure, std::ostream& err)
{
    err << "titrava: " << failure.message << "\n";
    return 1;
}

}  // namespace

int runBalanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> equation;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--balance" || equation)
            return failed(stray(args[i], "--balance"), err);
        if (i + 1 >= args.size())
            return failed(failWith(TITRAVA_TEXT_NOOP("CommandLine", "--balance needs an equation, "
                                                                    "such as \"H2 + O2 -> H2O\"")),
                          err);
        equation = args[++i];
    }
    const auto balanced = balanceEquation(equation.value_or(std::string()));
    if (!balanced)
        return failed(balanced.failure(), err);
    out << plainEquation(*balanced) << "\n";
    out.flush();
    return 0;
}

Result<ReactOptions> readReactOptions(const std::vector<std::string>& args)
{
    ReactOptions options;
    std::optional<std::string> equation, product, actual, molarVolume;
    const struct {
        const char* name;
        std::optional<std::string>* value;
        const char* missing;
    } single[] = {
        {"--react", &equation,
         TITRAVA_TEXT_NOOP("CommandLine", "--react needs an equation, such as \"CaCO3 -> CaO + "
                                          "CO2\"")},
        {"--product", &product,
         TITRAVA_TEXT_NOOP("CommandLine", "--product needs a species of the equation")},
        {"--actual", &actual,
         TITRAVA_TEXT_NOOP("CommandLine", "--actual needs the mass of product made, such as "
                                          "12.6g")},
        {"--molar-volume", &molarVolume,
         TITRAVA_TEXT_NOOP("CommandLine", "--molar-volume needs the volume of a mole of gas in "
                                          "dm3, such as 24.0")},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--given") {
            const std::string value = hasValue ? args[++i] : std::string();
            const auto equals = value.find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == value.size())
                return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--given needs SPECIES=AMOUNT, "
                                                                 "such as CaCO3=25g"));
            options.request.given.push_back({value.substr(0, equals), value.substr(equals + 1)});
            continue;
        }
        bool known = false;
        for (const auto& option : single) {
            if (arg != option.name)
                continue;
            known = true;
            if (*option.value)
                return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 is given twice"), {arg});
            if (!hasValue || args[i + 1].empty())
                return failWith(option.missing);
            *option.value = args[++i];
        }
        if (!known)
            return stray(arg, "--react");
    }
    if (!equation)
        return failWith(single[0].missing);
    options.equation = *equation;
    options.request.product = product.value_or(std::string());
    options.request.actualMass = actual.value_or(std::string());
    if (molarVolume) {
        const auto v = readRegionalNumber(*molarVolume, '.');
        if (!v || !(*v > 0) || !std::isfinite(*v))
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--molar-volume needs a number above "
                                                             "0 in dm3 per mol, such as 24.0, not "
                                                             "\"%1\""),
                            {*molarVolume});
        options.molarVolume = *v;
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
    if (options.molarVolume)
        settings.molarVolume = *options.molarVolume;
    const auto quantities = computeReactingQuantities(*balanced, options.request, settings);
    if (!quantities)
        return failed(quantities.failure(), err);
    out << reactionReport(*balanced, *quantities);
    out.flush();
    return 0;
}

}  // namespace titrava
