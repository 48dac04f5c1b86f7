#include <windows/cli/command_line.h>

#include <logic/cli/command_options.h>
#include <logic/cli/molar_mass_command.h>
#include <logic/cli/reaction_command.h>
#include <logic/cli/titration_command.h>
#include <logic/elements/element_loader.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>
#include <titrava/version.h>
#include <windows/charts/chart_library.h>
#include <windows/cli/convention_option.h>
#include <windows/cli/curve_images.h>
#include <windows/cli/explorer_command.h>
#include <windows/cli/plot_command.h>
#include <windows/cli/plot_images.h>
#include <windows/common/language.h>
#include <windows/common/settings_files.h>
#include <windows/common/text_bridge.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {
namespace {

// The help in blocks, each translated whole, so that an option added later asks for its own
// block only. Options and their values stay as they are typed.
constexpr const char* kHelpBlocks[] = {
    TITRAVA_TEXT_NOOP(
        "CommandLine",
        "Usage: titrava [--molar-mass [--convention NAME] FORMULA...\n"
        "               | --plot HEADING --element SYMBOL [--png FILE] [--svg FILE] "
        "[--csv FILE]\n"
        "               | --table-csv FILE | --balance EQUATION\n"
        "               | --react EQUATION [--given SPECIES=AMOUNT]... [--product "
        "SPECIES]\n"
        "                 [--actual MASS] [--convention NAME] [--molar-volume DM3]\n"
        "               | --periodic-table --colour-by WHAT [--temperature K] [--log]\n"
        "                 [--svg FILE] [--png FILE]\n"
        "               | --titration-curve acid|base --concentration C --volume V\n"
        "                 [--pka P1[,P2[,P3]]] --titrant-concentration C2 [--titrant-pka P]\n"
        "                 [--at V1,V2,...] [--csv FILE] [--png FILE] [--svg FILE]\n"
        "               | --titration-result --titres T1,T2,... [--rough N] [--tolerance T]\n"
        "                 --titrant-concentration C --aliquot V\n"
        "                 (--ratio A:B | --equation EQUATION --titrant SPECIES --analyte SPECIES)\n"
        "                 [--analyte-formula F] [--convention NAME]\n"
        "               | --version | --help]\n"
        "A chemistry calculator for school desktops. Without an option it opens its "
        "windows.\n"),
    TITRAVA_TEXT_NOOP("CommandLine",
                      "  --molar-mass FORMULA...  print the composition and molar mass of each "
                      "formula,\n"
                      "                           such as NaCl, Pb(NO3)2, CuSO4.5H2O or "
                      "\"CuSO4·5H2O\", and\n"
                      "                           exit; status 1 when a formula cannot be read\n"),
    TITRAVA_TEXT_NOOP("CommandLine",
                      "  --convention NAME        calculate with the masses and rounding of this "
                      "exam\n"
                      "                           convention (iupac, school-whole, "
                      "school-one-decimal or a\n"
                      "                           school's own), given after the mode and before "
                      "its\n"
                      "                           arguments; without it, the one chosen in "
                      "Settings\n"),
    TITRAVA_TEXT_NOOP("CommandLine",
                      "  --plot HEADING           plot the property with this heading, such as\n"
                      "                           \"Melting point /K\", across the period and down "
                      "the group\n"
                      "                           of the element given by --element (symbol or "
                      "atomic number)\n"
                      "                           and write the plots as an image (--png, --svg) "
                      "and the\n"
                      "                           points of both as CSV (--csv)\n"),
    TITRAVA_TEXT_NOOP("CommandLine",
                      "  --table-csv FILE         write the whole element table as CSV\n"),
    TITRAVA_TEXT_NOOP("CommandLine",
                      "  --balance EQUATION       print the equation balanced, such as\n"
                      "                           \"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2\"; "
                      "charges as\n"
                      "                           Fe^3+, the electron as e^-, state symbols as "
                      "(aq)\n"),
    TITRAVA_TEXT_NOOP("CommandLine",
                      "  --react EQUATION         balance the equation and work out the reacting "
                      "quantities:\n"
                      "                           the limiting reagent, the excess, the "
                      "theoretical yields\n"
                      "                           and gas volumes, with the working\n"
                      "  --given SPECIES=AMOUNT   an amount of a species, such as CaCO3=25g, "
                      "HCl=0.25mol,\n"
                      "                           CO2=1.2dm3 or \"HCl=25.0 cm3 @ 0.100 mol/dm3\"; "
                      "repeatable\n"
                      "  --product SPECIES        the product for the atom economy and the "
                      "percentage yield\n"
                      "  --actual MASS            the mass of product made, such as 12.6g: the "
                      "percentage yield\n"
                      "  --molar-volume DM3       the volume of a mole of gas, in dm3 (else the "
                      "convention's)\n"),
    TITRAVA_TEXT_NOOP(
        "CommandLine",
        "  --periodic-table         draw the periodic table with its legend, coloured "
        "by WHAT\n"
        "                           (--colour-by): category, block, state (of matter "
        "at the\n"
        "                           --temperature in kelvin, 298.15 if not given) or "
        "a heading\n"
        "                           as --plot takes it, on a logarithmic scale with "
        "--log; write\n"
        "                           it as an image (--png, --svg), or without one "
        "list each\n"
        "                           element's atomic number, symbol and value\n"),
    TITRAVA_TEXT_NOOP(
        "CommandLine",
        "  --titration-curve acid|base\n"
        "                           compute the pH curve of an acid or a base in the flask,\n"
        "                           --concentration C mol/dm3 and --volume V cm3, titrated\n"
        "                           with --titrant-concentration C2 mol/dm3 of the other kind;\n"
        "                           --pka gives the acid's pKa values (a base's: those of its\n"
        "                           conjugate acid, ammonia 9.25), --titrant-pka a weak\n"
        "                           titrant's (without them: strong). Prints the equivalence\n"
        "                           and half-equivalence points and buffer regions, and the pH\n"
        "                           at each volume of --at; --csv writes \"Volume added /cm3,pH\"\n"
        "                           (the volumes of --at, else the whole curve), --png and\n"
        "                           --svg the chart. Numbers with the point, as 0.1 or 1e-7\n"),
    TITRAVA_TEXT_NOOP(
        "CommandLine",
        "  --titration-result       work out the analyte's concentration from the titres\n"
        "                           (--titres 24.50,24.60,24.55 in cm3; --rough N marks run N\n"
        "                           rough; --tolerance within which titres agree, else the\n"
        "                           convention's), the titrant's concentration in mol/dm3, the\n"
        "                           aliquot in cm3 and the mole ratio titrant:analyte, typed\n"
        "                           (--ratio 1:2) or from a balanced equation (--equation\n"
        "                           \"H2SO4 + NaOH -> Na2SO4 + H2O\" --titrant NaOH --analyte\n"
        "                           H2SO4); --analyte-formula adds g/dm3. Prints the concordant\n"
        "                           titres, the mean titre, the concentration, the percentage\n"
        "                           uncertainty and the working; status 1 when no two agree\n"),
    TITRAVA_TEXT_NOOP("CommandLine", "  --version                print the version and exit\n"),
    TITRAVA_TEXT_NOOP("CommandLine", "  --help                   print this help and exit\n"),
};

std::string helpText()
{
    std::string text = translate("CommandLine", kHelpBlocks[0]) + "\n";
    for (std::size_t i = 1; i < std::size(kHelpBlocks); ++i)
        text += translate("CommandLine", kHelpBlocks[i]);
    return text;
}

// The command line speaks the program's language as well: the setting's, else the system's.
// Made once the core application exists, which the translators need.
class CommandLineLanguage {
public:
    CommandLineLanguage() : switch_(QCoreApplication::applicationDirPath())
    {
        // Before the language setting is read: a FIFO in the settings' place would block.
        const QList<SettingsProblem> problems = protectSettingsFiles();
        switch_.apply(startLanguage(QLocale::system().uiLanguages()));
        for (const SettingsProblem& problem : problems)
            printError(std::cerr, QCoreApplication::translate("CommandLine", "warning: %1")
                                      .arg(settingsProblemText(problem))
                                      .toStdString());
    }

private:
    LanguageSwitch switch_;
};

using Args = std::vector<std::string>;

int failed(const Failure& failure)
{
    printError(std::cerr, failure.message);
    return 1;
}

// The element table from the program's directory; false, with the reason told, when it
// cannot be read.
bool loadTable(Module1& m)
{
    const auto path = QDir(QCoreApplication::applicationDirPath()).filePath("elements.dat");
    const Result<void> load =
        loadElementFile(path.toStdString(), m, nullptr, regionalDecimalSeparator());
    if (!load)
        printError(std::cerr, loadFailureText(path.toStdString(), load.failure()));
    return load.ok();
}

int molarMass(Args args)
{
    const auto convention = takeConvention(args, QCoreApplication::applicationDirPath(), std::cerr);
    if (!convention)
        return 1;
    const auto options = readCommandOptions(
        args, {.mode = "--molar-mass", .flags = {"--molar-mass"}, .positional = true});
    if (!options)
        return failed(options.failure());
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runMolarMassCommand(m, options->positional(), regionalDecimalSeparator(), *convention,
                               std::cout, std::cerr);
}

int plot(Args args)
{
    Module1 m;
    if (!loadTable(m))
        return 1;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return runPlotCommand(
            m, args, std::cerr, [](int, const std::string&, ImageKind, const std::string&) {
                return translate("CommandLine", "no image is drawn without --png or --svg");
            });
    return runPlotCommand(m, args, std::cerr,
                          offscreenPlotImages(m, QCoreApplication::applicationDirPath(),
                                              ChartLibrary::besideProgram()));
}

int tableCsv(Args args)
{
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runTableCsvCommand(m, args, std::cerr);
}

int balance(Args args)
{
    return runBalanceCommand(args, std::cout, std::cerr);
}

int react(Args args)
{
    const auto convention = takeConvention(args, QCoreApplication::applicationDirPath(), std::cerr);
    if (!convention)
        return 1;
    const auto options = readReactOptions(args);
    if (!options)
        return failed(options.failure());
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runReactCommand(m, *options, *convention, std::cout, std::cerr);
}

int periodicTable(Args args)
{
    Module1 m;
    if (!loadTable(m))
        return 1;
    const bool drawn = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    return runPeriodicTableCommand(m, args, std::cout, std::cerr,
                                   drawn ? tableImageWriter(m) : TableImageWriter{});
}

bool curveDrawsImage(const Args& args)
{
    const auto command = readCurveCommand(args);
    return command && (!command->pngFile.empty() || !command->svgFile.empty());
}

int titrationCurve(Args args)
{
    const auto command = readCurveCommand(args);
    if (!command)
        return failed(command.failure());
    if (command->pngFile.empty() && command->svgFile.empty())
        return runCurveCommand(*command, std::cout, std::cerr, {});
    return runCurveCommand(*command, std::cout, std::cerr,
                           offscreenCurveImages(ChartLibrary::besideProgram()));
}

int titrationResult(Args args)
{
    const auto convention = takeConvention(args, QCoreApplication::applicationDirPath(), std::cerr);
    if (!convention)
        return 1;
    const auto command = readResultCommand(args);
    if (!command)
        return failed(command.failure());
    Module1 m;
    // The table weighs the analyte only.
    if (!command->analyteFormula.empty() && !loadTable(m))
        return 1;
    return runResultCommand(m, *command, *convention, std::cout, std::cerr);
}

int version(Args args)
{
    const auto options = readCommandOptions(args, {.mode = "--version", .flags = {"--version"}});
    if (!options)
        return failed(options.failure());
    std::cout << "titrava " << kVersionText << "\n";
    return 0;
}

int help(Args args)
{
    const auto options = readCommandOptions(args, {.mode = "--help", .flags = {"--help"}});
    if (!options)
        return failed(options.failure());
    std::cout << helpText();
    return 0;
}

struct Mode {
    std::string_view option;
    int (*run)(Args args);
    // Whether the arguments ask for an image, which widgets draw; unset: never.
    bool (*drawsImage)(const Args& args) = nullptr;
};

constexpr Mode kModes[] = {
    {"--molar-mass", molarMass},
    {"--plot", plot, plotWritesImage},
    {"--table-csv", tableCsv},
    {"--balance", balance},
    {"--react", react},
    {"--periodic-table", periodicTable, periodicTableWritesImage},
    {"--titration-curve", titrationCurve, curveDrawsImage},
    {"--titration-result", titrationResult},
    {"--version", version},
    {"--help", help},
};

// The application a mode needs: a core one, or for an image one on the offscreen platform,
// since widgets draw it but no display is needed.
std::unique_ptr<QCoreApplication> modeApplication(int& argc, char* argv[], bool image)
{
    if (!image)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own remarks about the missing desktop would only hide our errors.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    return app;
}

// A mode's results are only delivered once standard output has taken them: a full disk or a
// reader that went away is a failure like any other.
int outputDelivered(int status)
{
    std::cout.flush();
    const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return status;
    const int error = errno;
    printError(std::cerr,
               fillText(translate("CommandLine", "the results could not be written to standard "
                                                 "output: %1"),
                        {error != 0 ? std::strerror(error) : "?"}));
    return 1;
}

// Qt's options, which the windows take; one or two dashes, as Qt reads them.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {{"platform", true},
                                   {"platformpluginpath", true},
                                   {"platformtheme", true},
                                   {"plugin", true},
                                   {"qwindowgeometry", true},
                                   {"qwindowicon", true},
                                   {"qwindowtitle", true},
                                   {"style", true},
                                   {"stylesheet", true},
                                   {"session", true},
                                   {"display", true},
                                   {"geometry", true},
                                   {"title", true},
                                   {"name", true},
                                   {"reverse", false},
                                   {"widgetcount", false},
                                   {"nograb", false},
                                   {"dograb", false},
                                   {"sync", false}};

const QtOption* qtOption(std::string_view arg)
{
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        // Qt reads the style's options also as -style=NAME.
        if (arg == option.name ||
            (option.name.starts_with("style") && arg.starts_with(option.name) &&
             arg.size() > option.name.size() && arg[option.name.size()] == '='))
            return &option;
    }
    return nullptr;
}

// Without a mode the windows open: Qt takes its own options, and anything else would be
// dropped unseen.
std::optional<Failure> windowArgumentsProblem(const Args& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!looksLikeOption(arg))
            return unexpectedArgument(arg);
        const QtOption* option = qtOption(arg);
        if (option == nullptr)
            return unknownOption(arg);
        if (option->takesValue && arg.find('=') == std::string::npos) {
            if (i + 1 >= args.size())
                return fail(fillText(translate("CommandLine", "%1 needs a value"), {arg}));
            ++i;
        }
    }
    return std::nullopt;
}

// Said before anything else, in the user's language: the text is made once the translator is
// in place.
template <class Refusal>
int refuse(int argc, char* argv[], Refusal refusal)
{
    QCoreApplication core(argc, argv);
    const CommandLineLanguage language;
    return failed(refusal());
}

QtMessageHandler windowStartPrevious = nullptr;

void windowStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        windowStartPrevious(type, context, text);
        return;
    }
    // No translator is installed yet: the pattern stays English, like Qt's own text.
    std::string said = text.simplified().toStdString();
    printError(std::cerr,
               fillText(translate("CommandLine", "the windows could not open: %1"), {said}));
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace

WindowStartGuard::WindowStartGuard()
{
    windowStartPrevious = qInstallMessageHandler(windowStartMessage);
}

WindowStartGuard::~WindowStartGuard()
{
    qInstallMessageHandler(windowStartPrevious);
}

std::optional<int> runCommandLine(int argc, char* argv[])
{
    const Args args(argv + 1, argv + argc);
    const Mode* mode = nullptr;
    for (const std::string& arg : args) {
        // Before its mode it would be lost on the windows or on a mode that calculates nothing.
        if (arg == kConventionOption)
            return refuse(argc, argv, [] {
                return fail(translate("CommandLine",
                                      "--convention goes after the mode it is for, as in: "
                                      "titrava --molar-mass --convention school-whole CuSO4"));
            });
        const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                        [&](const Mode& m) { return m.option == arg; });
        if (found != std::end(kModes)) {
            mode = found;
            break;
        }
    }
    if (mode == nullptr) {
        if (windowArgumentsProblem(args))
            return refuse(argc, argv, [&args] { return *windowArgumentsProblem(args); });
        return std::nullopt;
    }
    // A reader that goes away is told of like a full disk, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const auto app = modeApplication(argc, argv, mode->drawsImage && mode->drawsImage(args));
    const CommandLineLanguage language;
    return outputDelivered(mode->run(args));
}

}  // namespace titrava
