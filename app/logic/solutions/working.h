#pragma once
// The working of a calculation, as a pupil writes it down:
//   m = c × V × M = 0.1 mol dm⁻³ × 0.250 dm³ × 58.44 g mol⁻¹ = 1.461 g
// Numbers appear as read and as shown in the result label (the default single text, the
// region's separator); the volume, typed in ml, appears in dm³ (or in l, where a school's
// convention shows volumes in ml and l). Texts are UTF-8.

#include <logic/conventions/titration_settings.h>

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

enum class Calculator {
    MassNeeded,
    Concentration,
    FormulaMass,     // a formula weighed as it is typed
    MolarMassTotal,  // the periodic table's total, element by element
};

struct Working {
    Calculator calculator = Calculator::MassNeeded;
    std::vector<std::string> lines;  // one equation each
    // The lines joined by "\n": what the result label's tool tip shows.
    std::string text() const;
};

// "Mass of compound needed", "Concentration", "Formula mass" or "Molar mass calculator", in
// the user's language.
std::string calculatorName(Calculator calculator);

// m = c × V × M, with M in g/mol, c in mol/dm³, V in ml and m the stored result in g. The
// volume and the concentration are written in `units` (dm³ and mol dm⁻³, or l and mol l⁻¹).
Working massNeededWorking(float M, float c, float V, float m, char decimalSeparator,
                          const VolumeUnitTexts& units = {});

// n = m ÷ M, then c = n ÷ V, with M in g/mol, m in g, V in ml and c the stored result.
Working concentrationWorking(float M, float m, float V, float c, char decimalSeparator,
                             const VolumeUnitTexts& units = {});

// A volume typed in ml as it reads in dm³, its digits kept: 250 gives "0.250", 1000
// "1.000", 25.5 "0.0255", 1E+07 "1E+04".
std::string cubicDecimetresText(float millilitres, char decimalSeparator);

}  // namespace titrava
