#pragma once
// How a colour looks to a dichromat, for tests that colours stay apart: Machado, Oliveira and
// Fernandes, "A physiologically-based model for simulation of color vision deficiency",
// IEEE TVCG 15 (2009) 1291, severity 1.0 matrices on linear sRGB. Distances are CIE76 delta E.

#include <logic/colours/colour.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace titrava::testing {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protanopia,
                                                   Vision::Deuteranopia, Vision::Tritanopia};

inline const char* visionName(Vision v)
{
    constexpr const char* kNames[] = {"normal", "protanopia", "deuteranopia", "tritanopia"};
    return kNames[static_cast<int>(v)];
}

inline CieLab seenAs(const std::array<double, 3>& srgb, Vision vision)
{
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix kMatrices[] = {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                                           {{{0.152286, 1.052583, -0.204868},
                                             {0.114503, 0.786281, 0.099216},
                                             {-0.003882, -0.048116, 1.051998}}},
                                           {{{0.367322, 0.860646, -0.227968},
                                             {0.280085, 0.672501, 0.047413},
                                             {-0.011820, 0.042940, 0.968881}}},
                                           {{{1.255528, -0.076749, -0.178779},
                                             {-0.078411, 0.930809, 0.147602},
                                             {0.004733, 0.691367, 0.303900}}}};
    const auto toLinear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto toEncoded = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    };
    const Matrix& m = kMatrices[static_cast<int>(vision)];
    std::array<double, 3> linear{};
    for (int i = 0; i < 3; ++i)
        linear[i] = toLinear(srgb[i]);
    std::array<double, 3> seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] = toEncoded(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2]);
    return cieLab(seen[0], seen[1], seen[2]);
}

inline CieLab seenAs(Rgb c, Vision vision)
{
    return seenAs(std::array<double, 3>{c.red / 255.0, c.green / 255.0, c.blue / 255.0}, vision);
}

inline double deltaE(const CieLab& a, const CieLab& b)
{
    return std::hypot(a.lightness - b.lightness, a.a - b.a, a.b - b.b);
}

}  // namespace titrava::testing
