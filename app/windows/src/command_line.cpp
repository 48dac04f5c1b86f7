#include <titrava/windows/command_line.h>

#include <titrava/logic/element_loader.h>
#include <titrava/logic/molar_mass_command.h>
#include <titrava/logic/reaction_command.h>
#include <titrava/version.h>
#include <titrava/windows/chart_library.h>
#include <titrava/windows/convention_option.h>
#include <titrava/windows/explorer_command.h>
#include <titrava/windows/plot_command.h>
#include <titrava/windows/plot_images.h>
#include <titrava/windows/text_bridge.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace titrava {
namespace {

constexpr const char* kHelp =
    "Usage: titrava [--molar-mass [--convention NAME] FORMULA...\n"
    "               | --plot HEADING --element SYMBOL [--png FILE] [--svg FILE] [--csv FILE]\n"
    "               | --table-csv FILE | --balance EQUATION\n"
    "               | --react EQUATION [--given SPECIES=AMOUNT]... [--product SPECIES]\n"
    "                 [--actual MASS] [--convention NAME] [--molar-volume DM3]\n"
    "               | --periodic-table --colour-by WHAT [--temperature K] [--log]\n"
    "                 [--svg FILE] [--png FILE]\n"
    "               | --version | --help]\n"
    "A chemistry calculator for school desktops. Without an option it opens its windows.\n"
    "\n"
    "  --molar-mass FORMULA...  print the composition and molar mass of each formula,\n"
    "                           such as NaCl, Pb(NO3)2, CuSO4.5H2O or \"CuSO4·5H2O\", and\n"
    "                           exit; status 1 when a formula cannot be read\n"
    "  --convention NAME        calculate with the masses and rounding of this exam\n"
    "                           convention (iupac, school-whole, school-one-decimal or a\n"
    "                           school's own), given after the mode and before its\n"
    "                           arguments; without it, the one chosen in Settings\n"
    "  --plot HEADING           plot the property with this heading, such as\n"
    "                           \"Melting point /K\", across the period and down the group\n"
    "                           of the element given by --element (symbol or atomic number)\n"
    "                           and write the plots as an image (--png, --svg) and the\n"
    "                           points of both as CSV (--csv)\n"
    "  --table-csv FILE         write the whole element table as CSV\n"
    "  --balance EQUATION       print the equation balanced, such as\n"
    "                           \"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2\"; charges as\n"
    "                           Fe^3+, the electron as e^-, state symbols as (aq)\n"
    "  --react EQUATION         balance the equation and work out the reacting quantities:\n"
    "                           the limiting reagent, the excess, the theoretical yields\n"
    "                           and gas volumes, with the working\n"
    "  --given SPECIES=AMOUNT   an amount of a species, such as CaCO3=25g, HCl=0.25mol,\n"
    "                           CO2=1.2dm3 or \"HCl=25.0 cm3 @ 0.100 mol/dm3\"; repeatable\n"
    "  --product SPECIES        the product for the atom economy and the percentage yield\n"
    "  --actual MASS            the mass of product made, such as 12.6g: the percentage yield\n"
    "  --molar-volume DM3       the volume of a mole of gas, in dm3 (else the convention's)\n"
    "  --periodic-table         draw the periodic table with its legend, coloured by WHAT\n"
    "                           (--colour-by): category, block, state (of matter at the\n"
    "                           --temperature in kelvin, 298.15 if not given) or a heading\n"
    "                           as --plot takes it, on a logarithmic scale with --log; write\n"
    "                           it as an image (--png, --svg), or without one list each\n"
    "                           element's atomic number, symbol and value\n"
    "  --version                print the version and exit\n"
    "  --help                   print this help and exit\n";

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
        Module1 m;
        if (!loadTable(m))
            return 1;
        return runPlotCommand(m, args, std::cerr, [](int, const std::string&, const std::string&) {
            return std::string("no image is drawn without --png or --svg");
        });
    }
    // The images are drawn by widgets, which need an application but no display; Qt's own
    // remarks about the missing desktop would only hide our errors.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Module1 m;
    if (!loadTable(m))
        return 1;
    const QString programDir = QCoreApplication::applicationDirPath();
    return runPlotCommand(m, args, std::cerr,
                          offscreenPlotImages(m, programDir, ChartLibrary::besideProgram()));
}

int periodicTable(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!periodicTableWritesImage(args)) {
        QCoreApplication core(argc, argv);
        Module1 m;
        if (!loadTable(m))
            return 1;
        return runPeriodicTableCommand(m, args, std::cout, std::cerr, {});
    }
    // Drawn as the window draws it, which takes an application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runPeriodicTableCommand(m, args, std::cout, std::cerr,
                                   tableImageWriter(m, QCoreApplication::applicationDirPath()));
}

int tableCsv(int argc, char* argv[], int first)
{
    QCoreApplication core(argc, argv);
    Module1 m;
    if (!loadTable(m))
        return 1;
    return runTableCsvCommand(m, std::vector<std::string>(argv + first, argv + argc), std::cerr);
}

int react(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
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

}  // namespace

std::optional<int> runCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Before its mode it would be lost on the windows or on a mode that calculates nothing.
        if (kConventionOption == argv[i]) {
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
        if (std::strcmp(argv[i], "--periodic-table") == 0)
            return periodicTable(argc, argv);
        if (std::strcmp(argv[i], "--table-csv") == 0)
            return tableCsv(argc, argv, i + 1);
        if (std::strcmp(argv[i], "--balance") == 0)
            return runBalanceCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                     std::cerr);
        if (std::strcmp(argv[i], "--react") == 0)
            return react(argc, argv);
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "titrava " << kVersionText << "\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kHelp;
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace titrava
