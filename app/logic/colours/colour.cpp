#include <logic/colours/colour.h>

#include <algorithm>
#include <cmath>

namespace titrava {
namespace {

double linear(double component)
{
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

double linear(std::uint8_t component)
{
    return linear(component / 255.0);
}

double labCurve(double t)
{
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

CieLab labOfLinear(double r, double g, double b)
{
    // sRGB primaries to XYZ, then relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

}  // namespace

double relativeLuminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb textColourOn(Rgb fill)
{
    return contrastRatio(fill, kBlack) >= contrastRatio(fill, kWhite) ? kBlack : kWhite;
}

CieLab cieLab(Rgb colour)
{
    return labOfLinear(linear(colour.red), linear(colour.green), linear(colour.blue));
}

CieLab cieLab(double red, double green, double blue)
{
    return labOfLinear(linear(red), linear(green), linear(blue));
}

}  // namespace titrava
