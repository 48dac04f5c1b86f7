#pragma once
// The control's widget: created inside the container its site hands over, painting the
// chart's primitives. Kept apart so that the control itself needs no widget headers.

#include <cstdint>
#include <memory>

namespace kurvex {
class Chart;
}

namespace kurvex::com {

class SurfaceLink {
public:
    virtual ~SurfaceLink() = default;
    virtual void* widget() const = 0;  // the QWidget*
    virtual void resize(std::int32_t widthTwips, std::int32_t heightTwips) = 0;
};

// Null when `container` is null.
std::unique_ptr<SurfaceLink> attachSurface(void* container, Chart& chart);

// Paints the chart, whose extent is given in twips, into the rectangle of `painter` (a
// QPainter*) as its surface would; false without the widget toolkit.
bool paintChart(const Chart& chart, void* painter, double left, double top, double width,
                double height, std::int32_t widthTwips, std::int32_t heightTwips);

}  // namespace kurvex::com
