#include <logic/cli/molar_mass_command.h>

#include <logic/cli/command_options.h>
#include <logic/formula/convention_mass.h>
#include <logic/formula/formula_mass.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>

namespace titrava {

int runMolarMassCommand(const Module1& m, const std::vector<std::string>& formulas,
                        char decimalSeparator, const Convention& c, std::ostream& out,
                        std::ostream& err)
{
    if (formulas.empty()) {
        printError(err, translate("CommandLine", "--molar-mass needs at least one formula"));
        return 1;
    }
    int status = 0;
    bool first = true;
    for (const auto& formula : formulas) {
        const auto result = computeFormulaMass(m, formula, decimalSeparator, c);
        if (!result) {
            printError(err, formula + ": " + columnMessage(result.failure()));
            status = 1;
            continue;
        }
        out << (first ? "" : "\n") << compositionTable(*result, TableLayout::Columns)
            << formulaMassWorking(*result, c).text() << "\n"
            << molarMassLine(formula, *result) << "\n";
        first = false;
    }
    out.flush();
    return status;
}

}  // namespace titrava
