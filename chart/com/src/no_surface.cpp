// Without the widget toolkit a control runs, and paints nowhere.
#include "surface_link.h"

namespace kurvex::com {

std::unique_ptr<SurfaceLink> attachSurface(void*, Chart&)
{
    return nullptr;
}

bool paintChart(const Chart&, void*, double, double, double, double, std::int32_t, std::int32_t)
{
    return false;
}

}  // namespace kurvex::com
