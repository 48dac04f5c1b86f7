#include "explorer_fixture.h"

#include <array>
#include <cmath>
#include <map>

namespace titrava::testing {
namespace {

using Vector = std::array<double, 3>;

Vector vectorOf(QRgb c)
{
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

double length(const Vector& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// How far p lies from the blends of a and b (the segment between them).
double fromSegment(const Vector& p, const Vector& a, const Vector& b)
{
    Vector ab{}, ap{};
    double dot = 0, square = 0;
    for (int i = 0; i < 3; ++i) {
        ab[i] = b[i] - a[i];
        ap[i] = p[i] - a[i];
        dot += ab[i] * ap[i];
        square += ab[i] * ab[i];
    }
    const double t = square > 0 ? std::clamp(dot / square, 0.0, 1.0) : 0.0;
    Vector rest{};
    for (int i = 0; i < 3; ++i)
        rest[i] = ap[i] - t * ab[i];
    return length(rest);
}

// How far p lies from the blends of three colours (the triangle between them), found on a
// grid of shares fine enough for anti-aliased edges.
double fromTriangle(const Vector& p, const Vector& a, const Vector& b, const Vector& c)
{
    double best = std::min({fromSegment(p, a, b), fromSegment(p, b, c), fromSegment(p, a, c)});
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; i + j <= 20; ++j) {
            const double u = i / 20.0, v = j / 20.0, w = 1 - u - v;
            Vector rest{};
            for (int k = 0; k < 3; ++k)
                rest[k] = p[k] - (u * a[k] + v * b[k] + w * c[k]);
            best = std::min(best, length(rest));
        }
    return best;
}

}  // namespace

CellLook lookOf(const QImage& image, const QRect& cell)
{
    // Inside any frame a search or the selection draws.
    const int inset = static_cast<int>(std::ceil(0.1 * cell.width())) + 1;
    const QRect inner = cell.adjusted(inset, inset, -inset, -inset);
    std::map<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, count] : counts)
        byCount.push_back({count, colour});
    std::sort(byCount.rbegin(), byCount.rend());

    CellLook look;
    look.fill = byCount.at(0).second;
    double most = 0;
    for (const auto& [colour, count] : counts) {
        const double ratio = contrastRatio(rgbOf(colour), rgbOf(look.fill));
        if (ratio > most) {
            most = ratio;
            look.text = colour;
        }
    }
    // Hatching covers about a quarter of a cell; a large symbol may cover as much, but in the
    // text's colour.
    look.hatch = look.fill;
    const int area = inner.width() * inner.height();
    for (const auto& [count, colour] : byCount)
        if (colour != look.fill && count > area / 10 &&
            fromSegment(vectorOf(colour), vectorOf(look.text), vectorOf(look.text)) > 24) {
            look.hatch = colour;
            break;
        }
    const Vector fill = vectorOf(look.fill), hatch = vectorOf(look.hatch),
                 text = vectorOf(look.text);
    for (const auto& [colour, count] : counts) {
        const Vector p = vectorOf(colour);
        if (fromSegment(p, text, text) <= 24)
            look.textPixels += count;
        const double off = look.hatch == look.fill ? fromSegment(p, fill, text)
                                                   : fromTriangle(p, fill, hatch, text);
        if (off > 12)
            look.strayPixels += count;
    }
    return look;
}

}  // namespace titrava::testing
