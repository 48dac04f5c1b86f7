#pragma once
// Reacting quantities as the Equations window and `titrava --react` show them: a row of texts
// for each species, and the whole answer as text.

#include <logic/equations/equation.h>
#include <logic/equations/reacting_quantities.h>

#include <string>
#include <vector>

namespace titrava {

struct ReactionRow {
    std::string species;      // as printed: "CaCO₃(s)"
    std::string coefficient;  // "2"
    std::string molarMass;    // g/mol, as the working writes it; empty for the electron, or
                              // when the convention gives no mass
    std::string side;         // "reactant" or "product"
    // The rest only with quantities worked out:
    std::string role;      // "limiting", "used up", "in excess", "given", "reacts", "formed"
    std::string moles;     // mol that react or form
    std::string mass;      // g of those
    std::string volume;    // dm³ of a gas that reacts or forms, not given
    std::string leftOver;  // of a reactant in excess: "0.00607 mol (0.170 g)"; of a gas, and dm³
};

// One row per species of the equation, in its order; the quantities may be null (none given
// yet). Numbers are rounded as in the summary.
std::vector<ReactionRow> reactionRows(const BalancedEquation& balanced,
                                      const ReactionSettings& settings,
                                      const ReactingQuantities* quantities);

// The summary, one answer a line, then a blank line, "Working:", the balanced equation as
// printed and the steps; every line ends in "\n".
std::string reactionReport(const BalancedEquation& balanced, const ReactingQuantities& quantities);

}  // namespace titrava
