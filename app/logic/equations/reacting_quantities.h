#pragma once
// Reacting quantities of a balanced equation: from the amounts given for some species, the
// limiting reagent, the excess of the other reactants, the amount and mass of every other
// species and the volume of every product that is a gas, the percentage yield from an actual mass, and the atom
// economy for a chosen product; each with its working as a mark scheme writes it.
//
// Answers are rounded to the significant figures of the least precise amount given (the
// actual mass included), never to fewer than the settings' minimum; molar masses and the molar volume are constants, not data. Steps in
// between show one figure more and are never rounded for the next step. The atom economy
// uses no datum and has three figures.
//
// A species counts as a gas when its state symbol is (g), or when it has none and is one of
// the gases of room conditions (isRoomTemperatureGas).

#include <logic/conventions/convention.h>
#include <logic/equations/amount.h>
#include <logic/equations/equation.h>
#include <logic/formula/formula.h>
#include <logic/numbers/result.h>
#include <logic/numbers/result_rounding.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace titrava {

// The molar mass in g/mol of a species' formula as the convention in use weighs it; its
// charge is ignored. Never asked for the electron.
using MolarMassOf = std::function<Result<double>(const Formula&)>;

// The working's line for the mass of element n where the convention, not the element table,
// sets it ("Ar(C) = 12, school-whole"); empty where the table's mass is used as it is.
using AtomicMassLineOf = std::function<std::string(int atomicNumber)>;

// The molar mass of a formula as the convention writes it, with its decimals ("159.60" from
// the standard atomic weights, "159.5" from a data sheet's); empty where it cannot. The
// working takes its decimals, two at most.
using MolarMassTextOf = std::function<std::string(const Formula&)>;

struct ReactionSettings {
    MolarMassOf molarMass;
    MolarMassTextOf molarMassText;  // empty: the masses to two decimals, zeros dropped
    double molarVolume = 24.0;      // dm³/mol of a gas at the conditions of the reaction
    // The molar volume as the convention or the user wrote it ("24.0"), so that the working
    // shows its figures; empty: the number as it is.
    std::string molarVolumeText;
    std::string conventionName;  // named at the head of the working; empty: none
    VolumeUnits volumeUnits = VolumeUnits::CubicCentimetres;  // of the working and answers
    AtomicMassLineOf atomicMassLine;                          // empty: no such lines
    // Answers to the least precise datum's figures, or to fixed decimals; steps in between
    // keep the figures of the data either way.
    ResultRounding rounding;
    int minimumFigures = 2;  // the fewest significant figures an answer is given to
    // Of the texts written, and the one besides the point that amounts may be written with.
    char decimalSeparator = '.';
};

struct SpeciesAmount {
    std::string species;  // as findSpecies takes it: "CaCO3", "HCl(aq)"
    std::string amount;   // as readAmount takes it: "25 g", "25.0cm3@0.100M"
};

struct ReactionRequest {
    std::vector<SpeciesAmount> given;  // reactants, or else one product
    std::string product;               // for the atom economy and the percentage yield; empty: none
    std::string actualMass;            // of the product (or of the only product); empty: no yield
};

enum class QuantityRole {
    Limiting,  // a given reactant that is used up; the others given are in excess
    Excess,    // a given reactant that is left over
    Reacting,  // a reactant not given: what reacts, or what is needed for a given product
    Formed,    // a product
};

struct SpeciesQuantity {
    QuantityRole role = QuantityRole::Formed;
    std::optional<Amount> given;
    double givenMoles = 0.0;       // of the amount given
    double moles = 0.0;            // that react or form
    std::optional<double> mass;    // g of those; none for the electron
    std::optional<double> volume;  // dm³ of those, for a gas not given
    double excessMoles = 0.0;      // Excess: left over
    std::optional<double> excessMass;
    std::optional<double> excessVolume;  // dm³ left over, for a gas
};

struct ReactingQuantities {
    // One per species of the equation, in its order; empty when no amount is given.
    std::vector<SpeciesQuantity> species;
    // g/mol, one per species of the equation: those the answers needed.
    std::vector<std::optional<double>> molarMasses;
    std::optional<std::size_t> deciding;  // the species whose amount decides the others
    std::size_t reactantsGiven = 0;
    // Two or more reactants given whose amounts match the equation to the figures they are
    // written to: all are used up (role Limiting), and none is named as the limiting reagent.
    bool exactProportion = false;
    std::optional<std::size_t> product;  // the chosen product, or the one weighed for a yield
    std::optional<Amount> actual;        // the actual mass of the product
    std::optional<double> percentageYield;
    std::optional<double> atomEconomy;  // for the chosen product
    int figures = 0;                    // of the least precise amount given

    // "Limiting reagent: Si", "Theoretical yield of CaO: 14 g", "Volume of CO2: 1.2 dm3",
    // "Percentage yield: 90 %" (and a warning above 100 %), "Atom economy for H2: 15.5 %", ... where each applies.
    std::vector<std::string> summary;
    // The steps, one equation or sentence each.
    std::vector<std::string> working;
};

Result<ReactingQuantities> computeReactingQuantities(const BalancedEquation& balanced,
                                                     const ReactionRequest& request,
                                                     const ReactionSettings& settings);

// A common gas of room temperature and pressure (H2, O2, N2, Cl2, CO2, NH3, CH4, ...),
// compared by composition; no ion is one.
bool isRoomTemperatureGas(const Formula& formula);

// (g), or no state symbol and a gas of room conditions.
bool isGas(const EquationSpecies& species);

}  // namespace titrava
