#include "surface_link.h"

#include <kurvex/chart_surface.h>

#include <QWidget>

namespace kurvex::com {
namespace {

class QtSurfaceLink final : public SurfaceLink {
public:
    // A child made after its container was shown stays hidden unless shown itself.
    QtSurfaceLink(Chart& chart, QWidget* container) : attached_(chart, container)
    {
        attached_.surface()->show();
    }

    void* widget() const override { return static_cast<QWidget*>(attached_.surface()); }

    // The surface fills its container, so the container takes the new size.
    void resize(std::int32_t widthTwips, std::int32_t heightTwips) override
    {
        ChartSurface* surface = attached_.surface();
        if (surface == nullptr || surface->parentWidget() == nullptr)
            return;
        surface->parentWidget()->resize(static_cast<int>(widthTwips / kTwipsPerPixel),
                                        static_cast<int>(heightTwips / kTwipsPerPixel));
    }

private:
    AttachedSurface attached_;
};

}  // namespace

std::unique_ptr<SurfaceLink> attachSurface(void* container, Chart& chart)
{
    if (container == nullptr)
        return nullptr;
    return std::make_unique<QtSurfaceLink>(chart, static_cast<QWidget*>(container));
}

}  // namespace kurvex::com
