#include <logic/colours/series_colours.h>

#include <array>

namespace titrava {

namespace {

// From the Okabe-Ito and Paul Tol qualitative palettes, chosen so that any two stay apart
// in every kind of colour vision: on light backgrounds darker members, on dark ones lighter.
constexpr std::array<Rgb, 6> kOnLight{{{0x00, 0x72, 0xB2},
                                       {0xD5, 0x5E, 0x00},
                                       {0x00, 0x00, 0x00},
                                       {0xCC, 0x66, 0x77},
                                       {0x11, 0x77, 0x33},
                                       {0x33, 0x22, 0x88}}};
constexpr std::array<Rgb, 6> kOnDark{{{0x56, 0xB4, 0xE9},
                                      {0xE6, 0x9F, 0x00},
                                      {0xEE, 0x33, 0x77},
                                      {0xF0, 0xE4, 0x42},
                                      {0x00, 0x99, 0x88},
                                      {0xBB, 0xBB, 0xBB}}};

}  // namespace

Rgb seriesColour(std::size_t index, Rgb background)
{
    const auto& colours = relativeLuminance(background) < 0.2 ? kOnDark : kOnLight;
    return colours[index % colours.size()];
}

}  // namespace titrava
