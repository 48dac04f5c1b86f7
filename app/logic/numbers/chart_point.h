#pragma once
// One point of a series that a chart draws and saves.

#include <optional>
#include <string>

namespace titrava {

struct ChartPoint {
    double x = 0;
    std::optional<double> y{};  // nothing where the value is missing: a gap, never a zero
    std::string name{};         // what the point stands for ("Iron"); may be empty
};

}  // namespace titrava
