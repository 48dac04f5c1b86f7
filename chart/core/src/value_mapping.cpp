#include "value_mapping.h"

#include <cmath>
#include <limits>

namespace kurvex {

namespace {

// A quotient of two singles, rounded to single; a zero divisor is a fault even for 0 / 0.
bool divide(double numerator, double divisor, float& out)
{
    if (divisor == 0.0)
        return false;
    out = static_cast<float>(numerator / divisor);
    return std::isfinite(out);
}

bool ratio(float v, float upper, float lower, float& r)
{
    if (upper == 0.0f && lower == 0.0f)
        return divide(v, 100.0, r);
    if (v < lower)
        return divide(static_cast<double>(v) - lower, upper, r);
    if (v > upper)
        return divide(v, upper, r);
    return divide(static_cast<double>(v) - lower, static_cast<double>(upper) - lower, r);
}

}  // namespace

Outcome valueToRatio(float value, float upper, float lower, float& r)
{
    float result = 0;
    if (!ratio(value, upper, lower, result))
        return Error::Overflow;
    r = result;
    return {};
}

Outcome ratioToY(float r, float h, float& y)
{
    const float product = r * h;
    if (!std::isfinite(product))
        return Error::Overflow;
    const float result = h - product;
    if (!std::isfinite(result))
        return Error::Overflow;
    y = result;
    return {};
}

bool narrowCode(std::int32_t code, std::int16_t& out)
{
    if (code < std::numeric_limits<std::int16_t>::min() ||
        code > std::numeric_limits<std::int16_t>::max())
        return false;
    out = static_cast<std::int16_t>(code);
    return true;
}

std::int32_t roundHeight(float height)
{
    if (std::isnan(height))
        return 0;
    if (!(height > -2147483648.0f))
        return std::numeric_limits<std::int32_t>::min();
    if (!(height < 2147483648.0f))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::nearbyint(height));
}

}  // namespace kurvex
