#pragma once
// A titration curve on an AxisChart, as the Titration window shows it and the command line
// draws it: the computed pH, readings over it, indicator colour bands, buffer regions, and the
// equivalence and half-equivalence points as marker lines.

#include <titrava/logic/measured_titration.h>
#include <titrava/logic/titration_command.h>
#include <titrava/logic/titration_curve.h>

#include <QString>
#include <optional>
#include <vector>

namespace titrava {

class AxisChart;

struct CurveReadings {
    std::vector<MeasuredPoint> points;
    std::optional<MeasuredEndPoint> endPoint;
};

// The pH against the volume added (in `smallUnit`), pH 0 to 14. Texts in the language in use.
void drawTitrationCurve(AxisChart& chart, const TitrationCurve& curve,
                        const std::vector<Indicator>& indicators, const CurveReadings& readings,
                        const QString& smallUnit);
// dpH/dV of the computed curve and of the readings.
void drawCurveSlope(AxisChart& chart, const TitrationCurve& curve, const CurveReadings& readings,
                    const QString& smallUnit);

// Writes the curve's picture through a chart that is never shown, with the chart library at
// `chartLibrary`; needs a QApplication. Failures of the library are told on standard error.
CurveImageWriter offscreenCurveImages(const QString& chartLibrary);

}  // namespace titrava
