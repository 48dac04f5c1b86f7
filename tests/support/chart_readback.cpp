#include <titrava/testing/chart_readback.h>

#include <titrava/testing/window_lookup.h>

#include <stdexcept>

namespace titrava::testing {

using namespace kurvex::com;

namespace {

std::optional<Variant> get(HostedChart& chart, DispId id, VarType type,
                           std::initializer_list<Variant> args)
{
    Variant result;
    Variant typed;
    ExceptionInfo error{};
    std::uint32_t argError = 0;
    const Status s = chart.dispatch()->invoke(id, invokePropertyGet, args.begin(),
                                              static_cast<std::uint32_t>(args.size()), &result,
                                              &error, &argError);
    if (failed(s) || failed(coerce(result, type, typed)))
        return std::nullopt;
    return typed;
}

}  // namespace

HostedChart* chartNamed(const QWidget& window, const QString& name)
{
    const auto* container = findControl<ChartContainer>(window, name);
    return container != nullptr ? container->chart() : nullptr;
}

HostedChart& chart(const QWidget& window, const QString& name)
{
    if (HostedChart* found = chartNamed(window, name))
        return *found;
    throw std::runtime_error("no chart \"" + name.toStdString() + "\" on " +
                             window.objectName().toStdString());
}

std::optional<std::int16_t> points(HostedChart& chart)
{
    const auto v = get(chart, dispid::Points, VarType::I2, {});
    return v ? std::optional(v->i2) : std::nullopt;
}

std::optional<float> pointValue(HostedChart& chart, std::int16_t point)
{
    const auto v = get(chart, dispid::PointValue, VarType::R4, {Variant::ofI2(point)});
    return v ? std::optional(v->r4) : std::nullopt;
}

std::optional<float> pointSize(HostedChart& chart, std::int16_t point)
{
    const auto v = get(chart, dispid::PointSize, VarType::R4, {Variant::ofI2(point)});
    return v ? std::optional(v->r4) : std::nullopt;
}

std::optional<std::uint32_t> lineColor(HostedChart& chart, std::int16_t vLine)
{
    const auto v = get(chart, dispid::LineColor, VarType::UI4, {Variant::ofI2(vLine)});
    return v ? std::optional(v->ui4) : std::nullopt;
}

std::optional<std::int32_t> lineStyle(HostedChart& chart, std::int16_t vLine)
{
    const auto v = get(chart, dispid::LineStyle, VarType::I4, {Variant::ofI2(vLine)});
    return v ? std::optional(v->i4) : std::nullopt;
}

std::pair<std::int32_t, std::int32_t> extent(HostedChart& chart)
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    Ref<Control> control;
    if (succeeded(queryInterface(chart.dispatch(), control.put())))
        control->extent(&width, &height);
    return {width, height};
}

std::vector<float> pointSizes(HostedChart& chart)
{
    std::vector<float> sizes;
    for (std::int16_t p = 1; p <= points(chart).value_or(0); ++p)
        sizes.push_back(pointSize(chart, p).value_or(-1));
    return sizes;
}

std::vector<float> pointValues(HostedChart& chart)
{
    std::vector<float> values;
    for (std::int16_t p = 1; p <= points(chart).value_or(0); ++p)
        values.push_back(pointValue(chart, p).value_or(-1));
    return values;
}

std::vector<std::int32_t> lineStyles(HostedChart& chart)
{
    std::vector<std::int32_t> styles;
    for (std::int16_t s = 1; s < points(chart).value_or(0); ++s)
        styles.push_back(lineStyle(chart, s).value_or(-1));
    return styles;
}

std::vector<std::uint32_t> lineColors(HostedChart& chart)
{
    std::vector<std::uint32_t> colours;
    for (std::int16_t s = 1; s < points(chart).value_or(0); ++s)
        colours.push_back(lineColor(chart, s).value_or(0xFFFFFFFFu));
    return colours;
}

}  // namespace titrava::testing
