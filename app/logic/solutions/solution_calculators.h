#pragma once
// The two solution calculators of the main window. They read the field texts with the
// region's decimal separator (the point is read as well) and return the result label text
// in the same region; they do not touch the molar mass total.

#include <logic/conventions/convention.h>
#include <logic/numbers/result.h>
#include <logic/solutions/working.h>
#include <logic/text/translate.h>

#include <string>
#include <string_view>

namespace titrava {

// Both as the source language writes them; translate("Calculators", ...) them to show them.
inline constexpr std::string_view kOopsMessage =
    TITRAVA_TEXT_NOOP("Calculators", "Please enter figures, not text!");
inline constexpr std::string_view kOopsTitle = TITRAVA_TEXT_NOOP("Calculators", "Oops!");

// A calculation done: show text in the result label.
struct CalcAnswer {
    std::string text;  // the result label's new text: value, then unit
    Working working;   // how the result was reached
    float value = 0.0f;
    std::string unit;  // written directly after the value: "g", or nothing
};

// A calculation that fails tells the window which of two things to do:
// - an overflow, or a field that is not a number: the failure's message is kOopsMessage; show
//   it titled kOopsTitle, then empty the calculator's three fields;
// - any other failure (a nonzero number divided by 0): no message; change nothing, say nothing.

// Mass to weigh out: c x V x M / 1000 grams, shown with a trailing "g" ("1.461g").
// Fields: Text1 molar mass, Text2 concentration (mol/dm3), Text3 volume (ml).
Result<CalcAnswer> computeMassNeeded(std::string_view molarMass, std::string_view concentration,
                                     std::string_view volume, char decimalSeparator);

// Concentration: m x 1000 / (V x M) mol/dm3 ("0.1").
// Fields: Text4 molar mass, Text5 mass of compound (g), Text6 volume of water (ml).
Result<CalcAnswer> computeConcentration(std::string_view molarMass, std::string_view mass,
                                        std::string_view volume, char decimalSeparator);

// Both under an exam convention. The answer's text, value and unit are always the ones above,
// so that the result label reads as it always has. Under the default convention the working
// is the one above as well; under any other it writes volumes in the convention's units and
// ends with the answer as the convention rounds it from the three fields, naming it:
//   Answer: m = 1.46 g, to 3 significant figures as in the least precise datum, school-whole
Result<CalcAnswer> computeMassNeeded(std::string_view molarMass, std::string_view concentration,
                                     std::string_view volume, char decimalSeparator,
                                     const Convention& convention);
Result<CalcAnswer> computeConcentration(std::string_view molarMass, std::string_view mass,
                                        std::string_view volume, char decimalSeparator,
                                        const Convention& convention);

}  // namespace titrava
