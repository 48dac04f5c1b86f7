#include <titrava/logic/molar_mass_command.h>

#include <titrava/logic/convention_mass.h>
#include <titrava/logic/formula_mass.h>

namespace titrava {

int runMolarMassCommand(const Module1& m, const std::vector<std::string>& formulas,
                        char decimalSeparator, const Convention& c, std::ostream& out,
                        std::ostream& err)
{
    if (formulas.empty()) {
        err << "titrava: --molar-mass needs at least one formula\n";
        return 1;
    }
    int status = 0;
    bool first = true;
    for (const auto& formula : formulas) {
        const auto result = computeFormulaMass(m, formula, decimalSeparator, c);
        if (!result) {
            err << "titrava: " << formula << ": " << columnMessage(result.failure()) << "\n";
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
