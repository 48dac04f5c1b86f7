/*
 * Draws the manual's titration picture: it sets up a weak-acid titration, samples its pH curve,
 * finds its equivalence and half-equivalence points, and paints them onto a fixed-size white
 * image. The helper at maps a volume and a pH to a pixel inside the plot rectangle, and every
 * drawing call goes through it. Layers are painted band, grid, frame, curve, then dots, so each
 * later layer lies over the earlier ones.
 */
#include "ph_curve_picture.h"

#include <logic/titration/ph_curve.h>

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace titrava {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;
// Leaves a 12-pixel margin on every side: 12 + 456 + 12 = 480 and 12 + 336 + 12 = 360.
constexpr QRectF kPlot(12, 12, 456, 336);
constexpr double kEndVolume = 75;
constexpr double kTopPh = 14;

// pH grows upwards, so y is measured back from the bottom edge; volume 37.5 and pH 7 land at (12 +
// 0.5 × 456, 348 − 0.5 × 336) = (240, 180), the image centre.
QPointF at(double volume, double ph)
{
    return {kPlot.left() + volume / kEndVolume * kPlot.width(),
            kPlot.bottom() - ph / kTopPh * kPlot.height()};
}

}  // namespace

QImage phCurvePicture()
{
    PhTitration titration;
    titration.analyte = FlaskSolution::Acid;
    titration.analyteConcentration = 0.100;
    titration.analyteVolume = 50.00;
    titration.analytePka = {-std::log10(1.8e-5)};
    titration.titrantConcentration = 0.100;
    const PhCurveModel model = PhCurveModel::create(titration).value();
    const std::vector<CurvePoint> curve = computeCurve(model, kEndVolume, 751).value();
    const CurveFeatures features = findCurveFeatures(model, standardIndicators());

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Higher pH maps to a smaller y, so the corner at highPh is the rectangle's top-left and the
    // band spans the full volume width.
    for (const Indicator& indicator : standardIndicators())
        if (indicator.name == "phenolphthalein")
            painter.fillRect(QRectF(at(0, indicator.highPh), at(kEndVolume, indicator.lowPh)),
                             QColor(0xf4, 0xc2, 0xe0));
    painter.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 1));
    // Grid lines at 0 and at the top or right edge are skipped because the frame drawn next covers
    // those edges.
    for (int volume = 10; volume < kEndVolume; volume += 10)
        painter.drawLine(at(volume, 0), at(volume, kTopPh));
    for (int ph = 2; ph < kTopPh; ph += 2)
        painter.drawLine(at(0, ph), at(kEndVolume, ph));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(kPlot);

    QPainterPath path(at(curve.front().volume, curve.front().ph));
    for (const CurvePoint& point : curve)
        path.lineTo(at(point.volume, point.ph));
    painter.setPen(QPen(QColor(0x1f, 0x3a, 0x93), 2.5));
    painter.drawPath(path);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x39, 0x2b));
    for (const EquivalencePoint& point : features.equivalencePoints)
        painter.drawEllipse(at(point.volume, point.ph), 6, 6);
    painter.setBrush(QColor(0x1e, 0x84, 0x49));
    for (const HalfEquivalencePoint& point : features.halfEquivalencePoints)
        painter.drawEllipse(at(point.volume, point.ph), 5, 5);
    return image;
}

}  // namespace titrava
