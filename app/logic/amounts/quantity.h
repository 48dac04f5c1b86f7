#pragma once
// Quantities as people write them beside an amount: a pressure ("101 kPa", "1.00 atm"), a
// temperature ("25 °C", "298 K"), a concentration ("0.100 M", "2.00 mol/dm3"), a density
// ("1.18 g/cm3") and a percentage by mass ("37 %", "37%w/w"). Each is a positive number
// (a temperature in °C may be zero or below) and its unit, blanks between them allowed.

#include <logic/numbers/result.h>

#include <string_view>

namespace titrava {

struct Quantity {
    double value = 0.0;  // in the kind's base unit: Pa, K, mol/dm³, g/cm³ or %
    int figures = 0;     // significant figures as written (a °C reading: of its kelvins)
};

enum class QuantityKind { Pressure, Temperature, Concentration, Density, MassPercent };

// Units: Pa, kPa, MPa, atm, bar, mmHg; K, °C, ℃, C; M, mol/dm3, mol/dm³, mol dm-3, mol/L,
// mol/l; g/cm3, g/cm³, g/mL, g/ml, kg/dm3, kg/L, or none for g/cm³; %, %w/w, % w/w. A
// failure names the text and the units it takes.
Result<Quantity> readQuantity(std::string_view text, QuantityKind kind,
                              char decimalSeparator = '.');

}  // namespace titrava
