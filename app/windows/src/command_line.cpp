#include <titrava/windows/command_line.h>

#include <titrava/logic/element_loader.h>
#include <titrava/logic/molar_mass_command.h>
#include <titrava/logic/reaction_command.h>
#include <titrava/logic/titration_command.h>
#include <titrava/logic/translate.h>
#include <titrava/version.h>
#include <titrava/windows/chart_library.h>
#include <titrava/windows/convention_option.h>
#include <titrava/windows/explorer_command.h>
#include <titrava/windows/language.h>
#include <titrava/windows/plot_command.h>
#include <titrava/windows/plot_images.h>
#include <titrava/windows/text_bridge.h>
#include <titrava/windows/titration_chart.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cstring>
#include <iostream>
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
        switch_.apply(startLanguage(QLocale::system().uiLanguages()));
    }

private:
    LanguageSwitch switch_;
};

// The element table from the program's directory; false, with the reason told, when it
// cannot be read.
bool loadTable(Module1& m)
{
    const auto path = QDir(QCoreApplication::applicationDirPath()).filePath("elements.dat");
    const Result<void> load =
        loadElementFile(path.toStdString(), m, nullptr, regionalDecimalSeparator());
    if (!load)
        std::cerr << "titrava: " << loadFailureText(path.toStdString(), load.failure()) << "\n";
    return load.ok();
}

int molarMass(int argc, char* argv[], int first)
{
    // A core application only: it knows the program's directory and needs no display.
    QCoreApplication core(argc, argv);
    const CommandLineLanguage language;
    std::vector<std::string> formulas(argv + first, argv + argc);
    const auto convention =
        takeConvention(formulas, QCoreApplication::applicationDirPath(), std::cerr);
    if (!convention)
        return 1;
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runMolarMassCommand(m, formulas, regionalDecimalSeparator(), *convention, std::cout,
                               std::cerr);
}

int plot(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!plotWritesImage(args)) {
        // The points only: nothing is drawn, so a core application does.
        QCoreApplication core(argc, argv);
        const CommandLineLanguage language;
        Module1 m;
        if (!loadTable(m))
            return 1;
        return runPlotCommand(
            m, args, std::cerr, [](int, const std::string&, ImageKind, const std::string&) {
                return translate("CommandLine", "no image is drawn without --png or --svg");
            });
    }
    // The images are drawn by widgets, which need an application but no display; Qt's own
    // remarks about the missing desktop would only hide our errors.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const CommandLineLanguage language;
    Module1 m;
    if (!loadTable(m))
        return 1;
    const QString programDir = QCoreApplication::applicationDirPath();
    return runPlotCommand(m, args, std::cerr,
                          offscreenPlotImages(m, programDir, ChartLibrary::besideProgram()));
}

int tableCsv(int argc, char* argv[], int first)
{
    QCoreApplication core(argc, argv);
    const CommandLineLanguage language;
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runTableCsvCommand(m, std::vector<std::string>(argv + first, argv + argc), std::cerr);
}

int react(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    const CommandLineLanguage language;
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto convention = takeConvention(args, QCoreApplication::applicationDirPath(), std::cerr);
    if (!convention)
        return 1;
    const auto options = readReactOptions(args);
    if (!options) {
        std::cerr << "titrava: " << options.failure().message << "\n";
        return 1;
    }
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runReactCommand(m, *options, *convention, std::cout, std::cerr);
}

int periodicTable(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!periodicTableWritesImage(args)) {
        QCoreApplication core(argc, argv);
        const CommandLineLanguage language;
        Module1 m;
        if (!loadTable(m))
            return 1;
        return runPeriodicTableCommand(m, args, std::cout, std::cerr, {});
    }
    // Drawn as the window draws it, which takes an application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    const CommandLineLanguage language;
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runPeriodicTableCommand(m, args, std::cout, std::cerr, tableImageWriter(m));
}

int titrationCurve(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto command = readCurveCommand(args);
    if (!command) {
        std::cerr << "titrava: " << command.failure().message << "\n";
        return 1;
    }
    if (command->pngFile.empty() && command->svgFile.empty()) {
        QCoreApplication core(argc, argv);
        const CommandLineLanguage language;
        return runCurveCommand(*command, std::cout, std::cerr, {});
    }
    // A chart draws the images, which needs an application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const CommandLineLanguage language;
    return runCurveCommand(*command, std::cout, std::cerr,
                           offscreenCurveImages(ChartLibrary::besideProgram()));
}

int titrationResult(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    const CommandLineLanguage language;
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto convention = takeConvention(args, QCoreApplication::applicationDirPath(), std::cerr);
    if (!convention)
        return 1;
    const auto command = readResultCommand(args);
    if (!command) {
        std::cerr << "titrava: " << command.failure().message << "\n";
        return 1;
    }
    Module1 m;
    // The table weighs the analyte only.
    if (!command->analyteFormula.empty() && !loadTable(m))
        return 1;
    return runResultCommand(m, *command, *convention, std::cout, std::cerr);
}

// Qt's own options, which the windows take, also written with two dashes.
bool isQtOption(std::string_view arg)
{
    static constexpr std::string_view kQtOptions[] = {"platform",
                                                      "platformpluginpath",
                                                      "platformtheme",
                                                      "plugin",
                                                      "qwindowgeometry",
                                                      "qwindowicon",
                                                      "qwindowtitle",
                                                      "style",
                                                      "stylesheet",
                                                      "session",
                                                      "display",
                                                      "geometry",
                                                      "title",
                                                      "name",
                                                      "reverse",
                                                      "widgetcount",
                                                      "nograb",
                                                      "dograb",
                                                      "sync",
                                                      "qmljsdebugger"};
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    arg = arg.substr(0, arg.find('='));
    return std::find(std::begin(kQtOptions), std::end(kQtOptions), arg) != std::end(kQtOptions);
}

}  // namespace

std::optional<int> runCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Before its mode it would be lost on the windows or on a mode that calculates nothing.
        if (kConventionOption == argv[i]) {
            QCoreApplication core(argc, argv);
            const CommandLineLanguage language;
            std::cerr << "titrava: "
                      << QCoreApplication::translate(
                             "CommandLine",
                             "--convention goes after the mode it is for, as in: titrava "
                             "--molar-mass --convention school-whole CuSO4")
                             .toStdString()
                      << "\n";
            return 1;
        }
        if (std::strcmp(argv[i], "--molar-mass") == 0)
            return molarMass(argc, argv, i + 1);
        if (std::strcmp(argv[i], "--plot") == 0)
            return plot(argc, argv);
        if (std::strcmp(argv[i], "--table-csv") == 0)
            return tableCsv(argc, argv, i + 1);
        if (std::strcmp(argv[i], "--balance") == 0) {
            QCoreApplication core(argc, argv);
            const CommandLineLanguage language;
            return runBalanceCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                     std::cerr);
        }
        if (std::strcmp(argv[i], "--react") == 0)
            return react(argc, argv);
        if (std::strcmp(argv[i], "--periodic-table") == 0)
            return periodicTable(argc, argv);
        if (std::strcmp(argv[i], "--titration-curve") == 0)
            return titrationCurve(argc, argv);
        if (std::strcmp(argv[i], "--titration-result") == 0)
            return titrationResult(argc, argv);
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "titrava " << kVersionText << "\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            QCoreApplication core(argc, argv);
            const CommandLineLanguage language;
            std::cout << helpText();
            return 0;
        }
    }
    // Without a mode the windows open; an option they do not know would be dropped unseen.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--") && arg.size() > 2 && !isQtOption(arg)) {
            QCoreApplication core(argc, argv);
            const CommandLineLanguage language;
            std::cerr << "titrava: "
                      << fillText(translate("CommandLine", "unknown option %1"), {std::string(arg)})
                      << "\n";
            return 1;
        }
    }
    return std::nullopt;
}

}  // namespace titrava
