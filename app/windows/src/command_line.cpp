#include <titrava/windows/command_line.h>

#include <titrava/logic/element_loader.h>
#include <titrava/logic/molar_mass_command.h>
#include <titrava/version.h>
#include <titrava/windows/text_bridge.h>

#include <QCoreApplication>
#include <QDir>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace titrava {
namespace {

constexpr const char* kHelp =
    "Usage: titrava [--molar-mass FORMULA... | --version | --help]\n"
    "A chemistry calculator for school desktops. Without an option it opens its windows.\n"
    "\n"
    "  --molar-mass FORMULA...  print the composition and molar mass of each formula,\n"
    "                           such as NaCl, Pb(NO3)2, CuSO4.5H2O or \"CuSO4·5H2O\", and\n"
    "                           exit; status 1 when a formula cannot be read\n"
    "  --version                print the version and exit\n"
    "  --help                   print this help and exit\n";

int molarMass(int argc, char* argv[], int first)
{
    // A core application only: it knows the program's directory and needs no display.
    QCoreApplication core(argc, argv);
    const std::vector<std::string> formulas(argv + first, argv + argc);
    const auto path = QDir(QCoreApplication::applicationDirPath()).filePath("elements.dat");
    Module1 m;
    const auto load = LoadElementFile(path.toStdString(), m, nullptr);
    if (!load.ok()) {
        std::cerr << "titrava: " << load.diagnostic->message() << "\n";
        return 1;
    }
    return RunMolarMassCommand(m, formulas, regionalDecimalSeparator(), std::cout, std::cerr);
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--molar-mass") == 0)
            return molarMass(argc, argv, i + 1);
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
