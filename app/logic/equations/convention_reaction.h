#pragma once
// Reacting quantities under an exam convention: molar masses weighed with the convention's
// masses, its molar volume and rounding, and the working naming it with the masses it sets.

#include <logic/conventions/convention.h>
#include <logic/elements/module1.h>
#include <logic/equations/reacting_quantities.h>

namespace titrava {

// The settings of computeReactingQuantities under c, with the masses of m's element table as
// c changes them (conventionMassText). m must outlive the settings; c is copied. Texts use
// decimalSeparator, which amounts may also be written with.
ReactionSettings reactionSettings(const Module1& m, const Convention& c, char decimalSeparator);

}  // namespace titrava
