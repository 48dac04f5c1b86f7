#include "control.h"

#include "bag_store.h"
#include "invoker.h"
#include "type_library.h"

#include <cstdio>
#include <new>

namespace kurvex::com {
namespace {

using kurvex::Chart;

template <typename F>
Status guarded(KurvexControl& control, F&& body) noexcept
{
    try {
        return control.done(body());
    } catch (const std::bad_alloc&) {
        return control.done(kurvex::Error::OutOfMemory);
    } catch (...) {
        return status::unexpected;
    }
}

template <typename T>
Status read(KurvexControl& c, T* out, kurvex::Status (Chart::*member)(T&) const) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    return c.done((c.chart().*member)(*out));
}

template <typename T>
Status read(KurvexControl& c, std::int16_t index, T* out,
            kurvex::Status (Chart::*member)(std::int16_t, T&) const) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    return c.done((c.chart().*member)(index, *out));
}

}  // namespace

KurvexControl* createKurvexControl()
{
    return new (std::nothrow) KurvexControl();
}

KurvexControl::KurvexControl()
{
    chart_.setPropertySink(this);
}

KurvexControl::~KurvexControl()
{
    surface_.reset();
    if (site_ != nullptr)
        site_->release();
}

// ---- identity ----

Status KurvexControl::queryInterface(const Guid& iid, void** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (iid == Unknown::iid || iid == Dispatch::iid || iid == KurvexInterface::iid)
        *out = static_cast<KurvexInterface*>(this);
    else if (iid == DuzuvInterface::iid)
        *out = static_cast<DuzuvInterface*>(&duzuv_);
    else if (iid == Control::iid)
        *out = static_cast<Control*>(this);
    else if (iid == PersistPropertyBag::iid)
        *out = static_cast<PersistPropertyBag*>(this);
    else if (iid == ErrorInfoSource::iid)
        *out = static_cast<ErrorInfoSource*>(this);
    else
        return status::noInterface;
    addRef();
    return status::ok;
}

std::uint32_t KurvexControl::addRef() noexcept
{
    return refs_.increment();
}

std::uint32_t KurvexControl::release() noexcept
{
    const std::uint32_t left = refs_.decrement();
    if (left == 0)
        delete this;
    return left;
}

// ---- late binding ----

Status KurvexControl::typeInfo(const InterfaceInfo** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = &kurvexInterfaceInfo();
    return status::ok;
}

Status KurvexControl::typeLibrary(const TypeLibraryInfo** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = &kurvexTypeLibrary();
    return status::ok;
}

Status KurvexControl::idsOfNames(const char* const* names, std::uint32_t count,
                                 DispId* ids) noexcept
{
    return com::idsOfNames(kurvexInterfaceInfo(), names, count, ids);
}

Status KurvexControl::invoke(DispId id, std::uint16_t flags, const Variant* args,
                             std::uint32_t argCount, Variant* result, ExceptionInfo* exception,
                             std::uint32_t* argError) noexcept
{
    return invokeMember<KurvexInterface>(*this, kurvexBindings(), kurvexInterfaceInfo(), id, flags,
                                         args, argCount, result, exception, argError);
}

// ---- errors ----

Status KurvexControl::done(kurvex::Status result) noexcept
{
    if (result.ok())
        return status::ok;
    const Status s = status::fromErrorNumber(result.number());
    describeFailure(s, "Kurvex", &lastError_);
    hasError_ = true;
    return s;
}

Status KurvexControl::takeLastError(ExceptionInfo* out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    if (!hasError_) {
        *out = ExceptionInfo{};
        return status::falseResult;
    }
    *out = lastError_;
    hasError_ = false;
    return status::ok;
}

// ---- `_Kurvex` ----

Status KurvexControl::get_hWnd(std::int32_t* value) noexcept
{
    if (value == nullptr)
        return status::nullPointer;
    // The control has no native window of its own: a native child window would hide what
    // lies beneath it and catch its clicks, and the host's window is not the control's.
    *value = 0;
    return status::ok;
}

Status KurvexControl::get_Points(std::int16_t* v) noexcept
{
    return read(*this, v, &Chart::get_Points);
}
Status KurvexControl::put_Points(std::int16_t v) noexcept
{
    return guarded(*this, [&] { return chart_.put_Points(v); });
}
Status KurvexControl::AllPointValue(float New_Val, float Upper, float Lower) noexcept
{
    return guarded(*this, [&] { return chart_.AllPointValue(New_Val, Upper, Lower); });
}
Status KurvexControl::get_PointValue(std::int16_t p, float* v) noexcept
{
    return read(*this, p, v, &Chart::get_PointValue);
}
Status KurvexControl::SetPointValue(std::int16_t Point, float New_Val, float Upper,
                                    float Lower) noexcept
{
    return guarded(*this, [&] { return chart_.SetPointValue(Point, New_Val, Upper, Lower); });
}
Status KurvexControl::AllPointSize(float New_Val) noexcept
{
    return guarded(*this, [&] { return chart_.AllPointSize(New_Val); });
}
Status KurvexControl::get_PointSize(std::int16_t p, float* v) noexcept
{
    return read(*this, p, v, &Chart::get_PointSize);
}
Status KurvexControl::put_PointSize(std::int16_t p, float v) noexcept
{
    return guarded(*this, [&] { return chart_.put_PointSize(p, v); });
}
Status KurvexControl::AllLineColor(OleColor c) noexcept
{
    return done(chart_.AllLineColor(c));
}
Status KurvexControl::get_LineColor(std::int16_t l, OleColor* v) noexcept
{
    return read(*this, l, v, &Chart::get_LineColor);
}
Status KurvexControl::put_LineColor(std::int16_t l, OleColor v) noexcept
{
    return done(chart_.put_LineColor(l, v));
}
Status KurvexControl::AllLineStyle(std::int32_t s) noexcept
{
    return done(chart_.AllLineStyle(s));
}
Status KurvexControl::get_LineStyle(std::int16_t l, std::int32_t* v) noexcept
{
    return read(*this, l, v, &Chart::get_LineStyle);
}
Status KurvexControl::put_LineStyle(std::int16_t l, std::int32_t v) noexcept
{
    return done(chart_.put_LineStyle(l, v));
}
Status KurvexControl::AllLineWidth(std::int16_t w) noexcept
{
    return done(chart_.AllLineWidth(w));
}
Status KurvexControl::get_LineWidth(std::int16_t l, std::int16_t* v) noexcept
{
    return read(*this, l, v, &Chart::get_LineWidth);
}
Status KurvexControl::put_LineWidth(std::int16_t l, std::int16_t v) noexcept
{
    return done(chart_.put_LineWidth(l, v));
}
Status KurvexControl::AllPointFillColor(OleColor c) noexcept
{
    return done(chart_.AllPointFillColor(c));
}
Status KurvexControl::get_DefPointFillColor(OleColor* v) noexcept
{
    return read(*this, v, &Chart::get_DefPointFillColor);
}
Status KurvexControl::put_DefPointFillColor(OleColor v) noexcept
{
    return done(chart_.put_DefPointFillColor(v));
}
Status KurvexControl::get_PointFillColor(std::int16_t p, OleColor* v) noexcept
{
    return read(*this, p, v, &Chart::get_PointFillColor);
}
Status KurvexControl::put_PointFillColor(std::int16_t p, OleColor v) noexcept
{
    return done(chart_.put_PointFillColor(p, v));
}
Status KurvexControl::AllPointFillStyle(std::int32_t s) noexcept
{
    return done(chart_.AllPointFillStyle(s));
}
Status KurvexControl::get_DefPointFillStyle(std::int32_t* v) noexcept
{
    return read(*this, v, &Chart::get_DefPointFillStyle);
}
Status KurvexControl::put_DefPointFillStyle(std::int32_t v) noexcept
{
    return done(chart_.put_DefPointFillStyle(v));
}
Status KurvexControl::get_PointFillStyle(std::int16_t p, std::int32_t* v) noexcept
{
    return read(*this, p, v, &Chart::get_PointFillStyle);
}
Status KurvexControl::put_PointFillStyle(std::int16_t p, std::int32_t v) noexcept
{
    return done(chart_.put_PointFillStyle(p, v));
}
Status KurvexControl::AllPointShape(std::int32_t s) noexcept
{
    return done(chart_.AllPointShape(s));
}
Status KurvexControl::get_DefPointShape(std::int32_t* v) noexcept
{
    return read(*this, v, &Chart::get_DefPointShape);
}
Status KurvexControl::put_DefPointShape(std::int32_t v) noexcept
{
    return done(chart_.put_DefPointShape(v));
}
Status KurvexControl::get_PointShape(std::int16_t p, std::int32_t* v) noexcept
{
    return read(*this, p, v, &Chart::get_PointShape);
}
Status KurvexControl::put_PointShape(std::int16_t p, std::int32_t v) noexcept
{
    return done(chart_.put_PointShape(p, v));
}

Status KurvexControl::putDefaultQuietly(DispId which, std::int32_t value) noexcept
{
    using kurvex::Notify;
    switch (which) {
    case dispid::DefPointFillColor:
        return done(chart_.put_DefPointFillColor(static_cast<OleColor>(value), Notify::Quiet));
    case dispid::DefPointFillStyle:
        return done(chart_.put_DefPointFillStyle(value, Notify::Quiet));
    case dispid::DefPointShape:
        return done(chart_.put_DefPointShape(value, Notify::Quiet));
    default:
        return status::memberNotFound;
    }
}

// ---- host side ----

void KurvexControl::propertyChanged(std::string_view name)
{
    if (site_ == nullptr)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(name.size()), name.data());
    // The site may detach itself from inside the call.
    Site* site = site_;
    site->addRef();
    site->propertyChanged(text);
    site->release();
}

Status KurvexControl::setSite(Site* site) noexcept
{
    if (site != nullptr)
        site->addRef();
    surface_.reset();
    if (site_ != nullptr)
        site_->release();
    site_ = site;
    if (site_ == nullptr)
        return status::ok;
    void* container = nullptr;
    if (failed(site->container(&container)) || container == nullptr)
        return status::ok;
    if (site_ != site)
        return status::ok;  // the site was replaced from inside the call
    surface_.reset();       // one that a nested call attached
    try {
        surface_ = attachSurface(container, chart_);
    } catch (...) {
        return status::fail;
    }
    const kurvex::Extent size = chart_.extent();
    if (surface_)
        surface_->resize(static_cast<std::int32_t>(size.width),
                         static_cast<std::int32_t>(size.height));
    return status::ok;
}

Status KurvexControl::setExtent(std::int32_t widthTwips, std::int32_t heightTwips) noexcept
{
    if (widthTwips < 0 || heightTwips < 0)
        return status::invalidArgument;
    chart_.Resize({static_cast<float>(widthTwips), static_cast<float>(heightTwips)});
    if (surface_)
        surface_->resize(widthTwips, heightTwips);
    return status::ok;
}

Status KurvexControl::extent(std::int32_t* widthTwips, std::int32_t* heightTwips) noexcept
{
    if (widthTwips == nullptr || heightTwips == nullptr)
        return status::nullPointer;
    const kurvex::Extent size = chart_.extent();
    *widthTwips = static_cast<std::int32_t>(size.width);
    *heightTwips = static_cast<std::int32_t>(size.height);
    return status::ok;
}

Status KurvexControl::surface(void** widget) noexcept
{
    if (widget == nullptr)
        return status::nullPointer;
    *widget = surface_ ? surface_->widget() : nullptr;
    return status::ok;
}

Status KurvexControl::initNew() noexcept
{
    return guarded(*this, [&] { return chart_.InitProperties(); });
}

Status KurvexControl::load(PropertyBag* bag, ExceptionInfo* error) noexcept
{
    if (bag == nullptr)
        return status::nullPointer;
    BagStore store(*bag, error);
    const Status s = guarded(*this, [&] { return chart_.ReadProperties(store); });
    return failed(store.bagFailure()) ? store.bagFailure() : s;
}

Status KurvexControl::save(PropertyBag* bag, bool, bool) noexcept
{
    if (bag == nullptr)
        return status::nullPointer;
    BagStore store(*bag, nullptr);
    const Status s = guarded(*this, [&] { return chart_.WriteProperties(store); });
    return failed(store.bagFailure()) ? store.bagFailure() : s;
}

}  // namespace kurvex::com
