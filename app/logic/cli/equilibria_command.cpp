#include <logic/cli/equilibria_command.h>

#include <logic/cli/command_options.h>
#include <logic/text/translate.h>

#include <initializer_list>

namespace titrava {
namespace {

Failure failWith(const char* pattern, std::initializer_list<std::string_view> args = {})
{
    return fail(fillText(translate("CommandLine", pattern), args));
}

int printReport(const std::string& refusal, const std::vector<std::string>& lines,
                std::ostream& out, std::ostream& err)
{
    if (!refusal.empty()) {
        printError(err, refusal);
        return 1;
    }
    out << reportLinesText(lines);
    out.flush();
    return 0;
}

}  // namespace

Result<PhRequest> readPhCommand(const std::vector<std::string>& args)
{
    const auto options = readCommandOptions(args, optionRules(kPhMode));
    if (!options)
        return options.failure();
    if (options->has("--acid") == options->has("--base"))
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--ph needs either --acid or --base"));
    if (!options->has("--concentration"))
        return failWith(TITRAVA_TEXT_NOOP("CommandLine", "--ph needs %1"), {"--concentration"});
    PhRequest request;
    request.solute = options->has("--acid") ? SoluteKind::Acid : SoluteKind::Base;
    request.concentration = options->value("--concentration");
    request.pka = options->value("--pka");
    return request;
}

int runPhCommand(const PhRequest& request, std::ostream& out, std::ostream& err)
{
    const PhReport report = phReport(request);
    return printReport(report.refusal, report.lines, out, err);
}

namespace {

int runPhMode(const PhRequest& request, ModeContext& context)
{
    return runPhCommand(request, context.out(), context.err());
}

constexpr OptionSpec kPhOptions[] = {
    {"--ph", OptionKind::Flag, ""},
    {"--acid", OptionKind::Flag, ""},
    {"--base", OptionKind::Flag, ""},
    {"--concentration", OptionKind::Valued, "C"},
    {"--pka", OptionKind::Valued, "P1[,P2[,P3]]"},
};

constexpr const char* kPhHelp[] = {
    TITRAVA_TEXT_NOOP(
        "CommandLine",
        "  --ph                     work out the pH of --acid or --base of --concentration C\n"
        "                           mol/dm3, exactly and by the textbook's approximation;\n"
        "                           --pka gives a weak acid's pKa values (a base's: those of\n"
        "                           its conjugate acid, ammonia 9.25), without it: strong.\n"
        "                           Prints pH, pOH, [H+] and [OH-] and the difference between\n"
        "                           the exact pH and the approximation\n"),
};

}  // namespace

constexpr ModeRow kPhMode{
    .name = "--ph",
    .options = kPhOptions,
    .help = kPhHelp,
    .manual = "*--ph* *--acid*|*--base* *--concentration* _c_ [*--pka* _p1_[,_p2_[,_p3_]]]\n"
              "\tWork out the pH of a solution of an acid or a base of concentration _c_\n"
              "\tin mol/dm3 from the exact charge balance with Kw = 1.0 × 10^-14, water's\n"
              "\town ions included, so that 1.0 × 10^-8 mol/dm3 HCl reads 6.98, not 8.\n"
              "\t*--pka* gives a weak acid's pKa values, rising, at most three (a base's:\n"
              "\tthose of its conjugate acid, ammonia *9.25*); without it the acid or base\n"
              "\tis strong. Prints *pH:*, *pOH:*, [H+] and [OH-], then the textbook's\n"
              "\tapproximation beside the exact pH with the difference between them.\n",
    .run = readThenRun<readPhCommand, runPhMode>};

}  // namespace titrava
