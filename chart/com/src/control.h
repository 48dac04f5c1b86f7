#pragma once
// The Kurvex control as a component object: `_Kurvex` (dual), `_dUzuvUruv` (dual, through a
// face of its own), persistence through a property bag, the host-facing control members and
// the error information of its last failed early-bound call.

#include "module.h"
#include "surface_link.h"
#include <kurvex/chart.h>
#include <kurvex/com/kurvex.h>

#include <memory>

namespace kurvex::com {

class KurvexControl;

// `_dUzuvUruv` of a control: performs the `_Kurvex` member of the same name, except that the
// three default puts store quietly. Identity and lifetime are the control's.
class DuzuvFace final : public DuzuvInterface {
public:
    explicit DuzuvFace(KurvexControl& owner) : owner_(owner) {}

    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override;
    std::uint32_t release() noexcept override;

    Status typeInfo(const InterfaceInfo** out) noexcept override;
    Status typeLibrary(const TypeLibraryInfo** out) noexcept override;
    Status idsOfNames(const char* const* names, std::uint32_t count, DispId* ids) noexcept override;
    Status invoke(DispId id, std::uint16_t flags, const Variant* args, std::uint32_t argCount,
                  Variant* result, ExceptionInfo* exception,
                  std::uint32_t* argError) noexcept override;

    Status get_hWnd(std::int32_t* value) noexcept override;
    Status get_Points(std::int16_t* value) noexcept override;
    Status put_Points(std::int16_t value) noexcept override;
    Status AllPointValue(float New_Val, float Upper, float Lower) noexcept override;
    Status SetPointValue(std::int16_t Point, float New_Val, float Upper,
                         float Lower) noexcept override;
    Status get_PointValue(std::int16_t Point, float* value) noexcept override;
    Status AllPointSize(float New_Val) noexcept override;
    Status get_PointSize(std::int16_t Point, float* value) noexcept override;
    Status put_PointSize(std::int16_t Point, float value) noexcept override;
    Status AllLineColor(OleColor New_Color) noexcept override;
    Status get_LineColor(std::int16_t vLine, OleColor* value) noexcept override;
    Status put_LineColor(std::int16_t vLine, OleColor value) noexcept override;
    Status AllLineStyle(std::int32_t New_Style) noexcept override;
    Status get_LineStyle(std::int16_t vLine, std::int32_t* value) noexcept override;
    Status put_LineStyle(std::int16_t vLine, std::int32_t value) noexcept override;
    Status AllLineWidth(std::int16_t New_Width) noexcept override;
    Status get_LineWidth(std::int16_t vLine, std::int16_t* value) noexcept override;
    Status put_LineWidth(std::int16_t vLine, std::int16_t value) noexcept override;
    Status AllPointFillColor(OleColor New_Color) noexcept override;
    Status get_PointFillColor(std::int16_t Point, OleColor* value) noexcept override;
    Status put_PointFillColor(std::int16_t Point, OleColor value) noexcept override;
    Status AllPointFillStyle(std::int32_t New_Style) noexcept override;
    Status get_PointFillStyle(std::int16_t Point, std::int32_t* value) noexcept override;
    Status put_PointFillStyle(std::int16_t Point, std::int32_t value) noexcept override;
    Status AllPointShape(std::int32_t New_Shape) noexcept override;
    Status get_PointShape(std::int16_t Point, std::int32_t* value) noexcept override;
    Status put_PointShape(std::int16_t Point, std::int32_t value) noexcept override;
    Status get_DefPointFillColor(OleColor* value) noexcept override;
    Status put_DefPointFillColor(OleColor value) noexcept override;
    Status get_DefPointFillStyle(std::int32_t* value) noexcept override;
    Status put_DefPointFillStyle(std::int32_t value) noexcept override;
    Status get_DefPointShape(std::int32_t* value) noexcept override;
    Status put_DefPointShape(std::int32_t value) noexcept override;

private:
    KurvexControl& owner_;
};

class KurvexControl final : public KurvexInterface,
                            public Control,
                            public PersistPropertyBag,
                            public ErrorInfoSource,
                            private kurvex::PropertyChangedSink {
public:
    KurvexControl();
    ~KurvexControl();

    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override;
    std::uint32_t release() noexcept override;

    // Dispatch, over the `_Kurvex` table.
    Status typeInfo(const InterfaceInfo** out) noexcept override;
    Status typeLibrary(const TypeLibraryInfo** out) noexcept override;
    Status idsOfNames(const char* const* names, std::uint32_t count, DispId* ids) noexcept override;
    Status invoke(DispId id, std::uint16_t flags, const Variant* args, std::uint32_t argCount,
                  Variant* result, ExceptionInfo* exception,
                  std::uint32_t* argError) noexcept override;

    Status get_hWnd(std::int32_t* value) noexcept override;
    Status get_Points(std::int16_t* value) noexcept override;
    Status put_Points(std::int16_t value) noexcept override;
    Status AllPointValue(float New_Val, float Upper, float Lower) noexcept override;
    Status get_PointValue(std::int16_t Point, float* value) noexcept override;
    Status SetPointValue(std::int16_t Point, float New_Val, float Upper,
                         float Lower) noexcept override;
    Status AllPointSize(float New_Val) noexcept override;
    Status get_PointSize(std::int16_t Point, float* value) noexcept override;
    Status put_PointSize(std::int16_t Point, float value) noexcept override;
    Status AllLineColor(OleColor New_Color) noexcept override;
    Status get_LineColor(std::int16_t vLine, OleColor* value) noexcept override;
    Status put_LineColor(std::int16_t vLine, OleColor value) noexcept override;
    Status AllLineStyle(std::int32_t New_Style) noexcept override;
    Status get_LineStyle(std::int16_t vLine, std::int32_t* value) noexcept override;
    Status put_LineStyle(std::int16_t vLine, std::int32_t value) noexcept override;
    Status AllLineWidth(std::int16_t New_Width) noexcept override;
    Status get_LineWidth(std::int16_t vLine, std::int16_t* value) noexcept override;
    Status put_LineWidth(std::int16_t vLine, std::int16_t value) noexcept override;
    Status AllPointFillColor(OleColor New_Color) noexcept override;
    Status get_DefPointFillColor(OleColor* value) noexcept override;
    Status put_DefPointFillColor(OleColor value) noexcept override;
    Status get_PointFillColor(std::int16_t Point, OleColor* value) noexcept override;
    Status put_PointFillColor(std::int16_t Point, OleColor value) noexcept override;
    Status AllPointFillStyle(std::int32_t New_Style) noexcept override;
    Status get_DefPointFillStyle(std::int32_t* value) noexcept override;
    Status put_DefPointFillStyle(std::int32_t value) noexcept override;
    Status get_PointFillStyle(std::int16_t Point, std::int32_t* value) noexcept override;
    Status put_PointFillStyle(std::int16_t Point, std::int32_t value) noexcept override;
    Status AllPointShape(std::int32_t New_Shape) noexcept override;
    Status get_DefPointShape(std::int32_t* value) noexcept override;
    Status put_DefPointShape(std::int32_t value) noexcept override;
    Status get_PointShape(std::int16_t Point, std::int32_t* value) noexcept override;
    Status put_PointShape(std::int16_t Point, std::int32_t value) noexcept override;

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

    // Used by the `_dUzuvUruv` face.
    Status putDefaultQuietly(DispId which, std::int32_t value) noexcept;
    Status done(Outcome result) noexcept;
    kurvex::Chart& chart() { return chart_; }

private:
    void propertyChanged(std::string_view name) override;
    void forgetSurface();

    ModuleObject counted_;
    RefCount refs_;
    DuzuvFace duzuv_{*this};
    kurvex::Chart chart_;
    Site* site_ = nullptr;
    std::unique_ptr<SurfaceLink> surface_;
    ExceptionInfo lastError_{};
    bool hasError_ = false;
};

// Creates a control with one reference.
KurvexControl* createKurvexControl();

}  // namespace kurvex::com
