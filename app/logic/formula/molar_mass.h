#pragma once
// The molar mass calculator: a running total of atomic masses in Module1::MolarMassTotal.

#include <logic/conventions/convention.h>
#include <logic/elements/module1.h>
#include <logic/numbers/result.h>

#include <string>

namespace titrava {

// What the windows show after an action.
struct MolarMassDisplay {
    std::string selected;  // "Selected:" value
    std::string total;     // "Total:" value, Text1 and Text4
};

// Adds the atomic mass of element n. "Selected:" shows the mass as stored, in the region's
// form (regionalText). An element without
// a mass, or one that is not a number, is refused with a message naming the element (and the
// text); the total stays as it was.
Result<MolarMassDisplay> addElementMass(Module1& m, int n, char decimalSeparator);

// Adds one water molecule (oxygen plus twice hydrogen); "Selected:" shows its mass.
Result<MolarMassDisplay> addWaterMass(Module1& m, char decimalSeparator);

// The same with the masses of an exam convention (conventionMassText): "Selected:" shows the
// element's mass as the convention gives it, and water's in the decimals of the data sheet's
// masses where the convention's masses are a data sheet's (18.0 from 16.0 and 1.0). Under the
// default convention these are the functions above.
Result<MolarMassDisplay> addElementMass(Module1& m, int n, char decimalSeparator,
                                        const Convention& c);
Result<MolarMassDisplay> addWaterMass(Module1& m, char decimalSeparator, const Convention& c);

// Resets the total; both labels show "0". The windows also empty Text1 to Text6.
MolarMassDisplay clearMolarMass(Module1& m);

}  // namespace titrava
