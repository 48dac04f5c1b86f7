#pragma once
// Where a control meets its host: the site the host gives it, and the control's own
// host-facing members (site, size, native window).

#include <kurvex/com/unknown.h>

#include <cstdint>

namespace kurvex::com {

// Implemented by the host, one per control.
struct Site : Unknown {
    static constexpr Guid iid = guidOf("FD35A8EE-70C8-46A1-B16A-EADCED47D214");

    // A setting of the control changed: the host marks the control's saved state as changed.
    virtual Status propertyChanged(const char* name) noexcept = 0;
    // The widget (a QWidget*) in which the control creates its surface; null when the host
    // shows nothing (the control then runs without a surface).
    virtual Status container(void** widget) noexcept = 0;

protected:
    ~Site() = default;
};

// Implemented by the control; the host drives it.
struct Control : Unknown {
    static constexpr Guid iid = guidOf("DA6146C9-F0EC-45D7-8630-269D291FB2BC");

    // Hands the control its site (the control keeps a reference); null detaches, which the
    // host does before its last release, to break the cycle.
    virtual Status setSite(Site* site) noexcept = 0;
    // The resize notification: the control's new size in twips; runs the layout pass.
    virtual Status setExtent(std::int32_t widthTwips, std::int32_t heightTwips) noexcept = 0;
    virtual Status extent(std::int32_t* widthTwips, std::int32_t* heightTwips) noexcept = 0;
    // The control's own widget (a QWidget*), null while it has no surface.
    virtual Status surface(void** widget) noexcept = 0;

protected:
    ~Control() = default;
};

}  // namespace kurvex::com
