#include <logic/colours/colour_scale.h>

#include "palette_tables.h"

#include <algorithm>
#include <cmath>

namespace titrava {
namespace {

const detail::PaletteTable& tableOf(Palette palette)
{
    return palette == Palette::Cividis ? detail::kCividis : detail::kViridis;
}

std::uint8_t byteOf(double component)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

}  // namespace

CellColours noValueColours()
{
    return {kNoValueFill, textColourOn(kNoValueFill), true};
}

std::array<double, 3> paletteEntry(Palette palette, int index)
{
    return tableOf(palette)[static_cast<std::size_t>(std::clamp(index, 0, kPaletteEntries - 1))];
}

Rgb paletteColour(Palette palette, double position)
{
    const double clamped = std::isnan(position) ? 0.0 : std::clamp(position, 0.0, 1.0);
    const auto entry =
        paletteEntry(palette, static_cast<int>(std::lround(clamped * (kPaletteEntries - 1))));
    return {byteOf(entry[0]), byteOf(entry[1]), byteOf(entry[2])};
}

ColourScale::ColourScale(std::span<const std::optional<double>> values, ScaleKind kind,
                         Palette palette)
    : kind_(kind), palette_(palette)
{
    for (const auto& value : values) {
        if (!shows(value))
            continue;
        if (!range_)
            range_.emplace(*value, *value);
        range_->first = std::min(range_->first, *value);
        range_->second = std::max(range_->second, *value);
    }
}

bool ColourScale::shows(std::optional<double> value) const
{
    return value && std::isfinite(*value) && (kind_ == ScaleKind::Linear || *value > 0.0);
}

std::optional<double> ColourScale::position(std::optional<double> value) const
{
    if (!range_ || !shows(value))
        return std::nullopt;
    const auto [low, high] = *range_;
    if (low == high)
        return 0.5;
    const double t = kind_ == ScaleKind::Logarithmic
                         ? (std::log(*value) - std::log(low)) / (std::log(high) - std::log(low))
                         : (*value - low) / (high - low);
    // A range wider than the doubles (-1e308 to 1e308) gives no finite step.
    return std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.5;
}

CellColours ColourScale::colours(std::optional<double> value) const
{
    const auto at = position(value);
    if (!at)
        return noValueColours();
    const Rgb fill = paletteColour(palette_, *at);
    return {fill, textColourOn(fill), false};
}

}  // namespace titrava
