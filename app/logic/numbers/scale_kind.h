#pragma once
// How values are spread along a scale: evenly, or evenly by their logarithm.

namespace titrava {

enum class ScaleKind { Linear, Logarithmic };

}  // namespace titrava
