#pragma once
// Water of crystallisation: x in SALT·xH2O from the mass of the hydrated salt and the mass
// left after heating to constant mass (or the mass of water lost), as a mark scheme works
// it: the water lost, the amounts of water and of the salt, and their ratio.
//
// A ratio more than kHydrateTolerance from a whole number is told with what it most often
// means, never rounded away.

#include <logic/amounts/amounts_settings.h>
#include <logic/numbers/result.h>

#include <string>

namespace titrava {

inline constexpr double kHydrateTolerance = 0.1;

struct HydrateRequest {
    std::string salt;       // the anhydrous salt's formula: "MgSO4"
    std::string hydrated;   // mass before heating: "4.92g"
    std::string anhydrous;  // mass after heating; or, empty, with waterLost
    std::string waterLost;  // mass of water lost: "2.52g"
};

struct Hydrate {
    double ratio = 0;     // mol of water per mol of salt, as worked out
    int x = 0;            // the whole number it is near
    std::string formula;  // "MgSO4·7H2O"
    Worked worked;        // "x = 7", "Formula: MgSO4·7H2O"
};

Result<Hydrate> computeWaterOfCrystallisation(const HydrateRequest& request,
                                              const AmountsSettings& settings);

}  // namespace titrava
