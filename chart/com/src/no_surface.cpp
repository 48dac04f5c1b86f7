// Without the widget toolkit a control runs, and paints nowhere.
#include "surface_link.h"

namespace kurvex::com {

std::unique_ptr<SurfaceLink> attachSurface(void*, Chart&)
{
    return nullptr;
}

}  // namespace kurvex::com
