#pragma once
// The Kurvex control as a component object: `_Kurvex` (dual), `_dUzuvUruv` (dual, through a
// face of its own), persistence through a property bag, the host-facing control members and
// the error information of its last failed early-bound call.

#include "module.h"
#include "surface_link.h"
#include "table_dispatch.h"
#include <kurvex/chart.h>
#include <kurvex/com/kurvex.h>
#include <kurvex/com/view.h>

#include <memory>

namespace kurvex::com {

class KurvexControl;

// The chart with the surface that draws it. Its members are the `_Kurvex` members: the chart's
// own, and hWnd.
class ChartWithSurface final : public Chart {
public:
    // Draws the chart in `container` instead of any surface it had; without one when null.
    void attach(void* container)
    {
        detach();
        surface_ = attachSurface(container, *this);
    }
    void detach() { surface_.reset(); }
    SurfaceLink* surface() const { return surface_.get(); }

    // The control has no native window of its own: a native child window would hide what
    // lies beneath it and catch its clicks, and the host's window is not the control's.
    Outcome get_hWnd(std::int32_t& value) const
    {
        value = 0;
        return {};
    }

private:
    std::unique_ptr<SurfaceLink> surface_;
};

// `_dUzuvUruv` members, each performing the `_Kurvex` member of the same name with the same
// arguments and giving back its result.
class DuzuvForwarder : public TableDispatch<DuzuvInterface> {
public:
    explicit DuzuvForwarder(KurvexInterface& kurvex) : kurvex_(kurvex) {}

#define KURVEX_FORWARD_TO_KURVEX(kind, id, name, args, type, help)                                 \
    Status KURVEX_FUNCTION(kind, name)(KURVEX_PARAMETERS(kind, args, type)) noexcept override      \
    {                                                                                              \
        return kurvex_.KURVEX_FUNCTION(kind, name)(KURVEX_ARGUMENTS(kind, args));                  \
    }
    KURVEX_DUZUV_MEMBERS(KURVEX_FORWARD_TO_KURVEX)
#undef KURVEX_FORWARD_TO_KURVEX

protected:
    ~DuzuvForwarder() = default;

private:
    KurvexInterface& kurvex_;
};

// `_dUzuvUruv` of a control: the `_Kurvex` members, except that the three default puts store
// quietly. Identity and lifetime are the control's.
class DuzuvFace final : public DuzuvForwarder {
public:
    explicit DuzuvFace(KurvexControl& owner);

    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override;
    std::uint32_t release() noexcept override;

    Status put_DefPointFillColor(OleColor value) noexcept override;
    Status put_DefPointFillStyle(std::int32_t value) noexcept override;
    Status put_DefPointShape(std::int32_t value) noexcept override;

private:
    KurvexControl& owner_;
};

class KurvexControl final : public TableDispatch<KurvexInterface>,
                            public Control,
                            public PersistPropertyBag,
                            public ErrorInfoSource,
                            public ViewObject,
                            private kurvex::PropertyChangedSink {
public:
    KurvexControl();
    ~KurvexControl();

    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override;
    std::uint32_t release() noexcept override;

    KURVEX_MEMBERS(KURVEX_DECLARE_OVERRIDE)

    // Control.
    Status setSite(Site* site) noexcept override;
    Status setExtent(std::int32_t widthTwips, std::int32_t heightTwips) noexcept override;
    Status extent(std::int32_t* widthTwips, std::int32_t* heightTwips) noexcept override;
    Status surface(void** widget) noexcept override;

    // PersistPropertyBag.
    Status initNew() noexcept override;
    Status load(PropertyBag* bag, ExceptionInfo* error) noexcept override;
    Status save(PropertyBag* bag, bool clearDirty, bool saveAll) noexcept override;

    Status takeLastError(ExceptionInfo* out) noexcept override;

    // ViewObject.
    Status draw(void* painter, double left, double top, double width,
                double height) noexcept override;

    // Hands back a member's outcome as a status, keeping a failure for takeLastError.
    Status done(Outcome result) noexcept;
    Chart& chart() { return chart_; }

private:
    void propertyChanged(std::string_view name) override;

    ModuleObject counted_;
    RefCount refs_;
    DuzuvFace duzuv_{*this};
    ChartWithSurface chart_;
    Site* site_ = nullptr;
    ExceptionInfo lastError_{};
    bool hasError_ = false;
};

// Creates a control with one reference.
KurvexControl* createKurvexControl();

}  // namespace kurvex::com
