#pragma once
// A titration curve for the manual, with no text in it: the page says what its axes are, in
// whatever language the page is written.

#include <QImage>

namespace titrava {

// 50.00 cm3 of 0.100 mol/dm3 ethanoic acid (Ka 1.8 x 10^-5) titrated with 0.100 mol/dm3 sodium
// hydroxide to 75 cm3: the pH curve, a grid line every 10 cm3 and every 2 pH units from 0 to
// 14, phenolphthalein's colour change as a band, and dots at the half-equivalence and
// equivalence points.
QImage phCurvePicture();

}  // namespace titrava
