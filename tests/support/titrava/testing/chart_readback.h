#pragma once
// A hosted chart found by the name of its container, and read back through the control's own
// get members, as any other host of the control could.

#include <windows/charts/hosted_chart.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace titrava::testing {

// The chart in the window's container of that name ("Kurvex1"); null without one.
HostedChart* chartNamed(const QWidget& window, const QString& name);
// As chartNamed, but a missing chart fails the test (as an exception GoogleTest reports).
HostedChart& chart(const QWidget& window, const QString& name);

// Nothing when the get fails.
std::optional<std::int16_t> points(HostedChart& chart);
std::optional<float> pointValue(HostedChart& chart, std::int16_t point);
std::optional<float> pointSize(HostedChart& chart, std::int16_t point);
std::optional<std::uint32_t> lineColor(HostedChart& chart, std::int16_t vLine);
std::optional<std::int32_t> lineStyle(HostedChart& chart, std::int16_t vLine);
// The size the control was last told of, in twips.
std::pair<std::int32_t, std::int32_t> extent(HostedChart& chart);

// Every marker size and value of the chart's points, every segment's style and colour.
std::vector<float> pointSizes(HostedChart& chart);
std::vector<float> pointValues(HostedChart& chart);
std::vector<std::int32_t> lineStyles(HostedChart& chart);
std::vector<std::uint32_t> lineColors(HostedChart& chart);

}  // namespace titrava::testing
