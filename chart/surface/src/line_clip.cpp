#include "line_clip.h"

#include <cmath>

namespace kurvex {
namespace {

// One boundary of the Liang-Barsky clip: narrows [t0, t1] or reports a miss.
bool narrow(double p, double q, double& t0, double& t1)
{
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > t1)
            return false;
        if (t > t0)
            t0 = t;
    } else {
        if (t < t0)
            return false;
        if (t < t1)
            t1 = t;
    }
    return true;
}

bool isFinite(const QLineF& line)
{
    return std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2()) &&
           std::isfinite(line.y2());
}

}  // namespace

std::optional<QLineF> clipLine(const QLineF& line, const QRectF& bounds)
{
    if (!isFinite(line))
        return std::nullopt;
    if (bounds.contains(line.p1()) && bounds.contains(line.p2()))
        return line;
    const double dx = line.dx();
    const double dy = line.dy();
    double t0 = 0;
    double t1 = 1;
    if (!narrow(-dx, line.x1() - bounds.left(), t0, t1) ||
        !narrow(dx, bounds.right() - line.x1(), t0, t1) ||
        !narrow(-dy, line.y1() - bounds.top(), t0, t1) ||
        !narrow(dy, bounds.bottom() - line.y1(), t0, t1))
        return std::nullopt;
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

}  // namespace kurvex
