#pragma once
// How a control draws itself onto a paint device of its host's, as for printing or for a
// picture saved as vectors, rather than through its own widget.

#include <kurvex/com/unknown.h>

namespace kurvex::com {

// Implemented by the control; a host finds it through the interface query and falls back to
// a picture of the control's widget when the query fails.
struct ViewObject : Unknown {
    static constexpr Guid iid = guidOf("D77DE638-1275-4EBA-90DC-502FC133C52F");

    // Draws the control's whole extent into the rectangle, in the painter's own units.
    // `painter` is the host's QPainter*, active on its device.
    virtual Status draw(void* painter, double left, double top, double width,
                        double height) noexcept = 0;

protected:
    ~ViewObject() = default;
};

}  // namespace kurvex::com
