#pragma once
// A property's colour scale: each value between the property's least and greatest is a colour
// of viridis or cividis, whose lightness rises with the value; a cell without a value takes a
// style that no value can take.

#include <logic/colours/colour.h>
#include <logic/numbers/scale_kind.h>

#include <array>
#include <optional>
#include <span>

namespace titrava {

enum class Palette { Viridis, Cividis };
inline constexpr int kPaletteEntries = 256;

// How one cell is drawn.
struct CellColours {
    Rgb fill;
    Rgb text;            // keeps kMinimumTextContrast against the fill
    bool hatch = false;  // the no-value style: hatched over its fill
    bool operator==(const CellColours&) const = default;
};

// Paul Tol's pale grey for missing data; hatched besides, so that no value is ever mistaken
// for it, in either palette or in colour-blind vision.
inline constexpr Rgb kNoValueFill{0xDD, 0xDD, 0xDD};
CellColours noValueColours();

// Entry 0 to 255 of a palette as published: red, green, blue from 0 to 1, lowest value first.
std::array<double, 3> paletteEntry(Palette palette, int index);

// The screen colour at a position from 0 (lowest) to 1 (highest): the nearest entry.
Rgb paletteColour(Palette palette, double position);

class ColourScale {
public:
    // Fitted to the values it can show: on a linear scale every value present, on a
    // logarithmic scale the positive ones; a value that is not positive has no logarithm and
    // counts there as no value.
    ColourScale(std::span<const std::optional<double>> values, ScaleKind kind, Palette palette);

    ScaleKind kind() const { return kind_; }
    Palette palette() const { return palette_; }
    // True when no value can be shown; minimum() and maximum() are then 0.
    bool empty() const { return !range_.has_value(); }
    double minimum() const { return range_ ? range_->first : 0.0; }
    double maximum() const { return range_ ? range_->second : 0.0; }

    // Present, finite and, on a logarithmic scale, positive.
    bool shows(std::optional<double> value) const;
    // 0 at the minimum to 1 at the maximum, clamped; 0.5 when the two are equal. Nothing for
    // a value the scale does not show.
    std::optional<double> position(std::optional<double> value) const;
    // The palette's colour and a readable text colour, or the no-value style.
    CellColours colours(std::optional<double> value) const;

private:
    ScaleKind kind_;
    Palette palette_;
    std::optional<std::pair<double, double>> range_;
};

}  // namespace titrava
