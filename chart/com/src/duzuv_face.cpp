// Each `_dUzuvUruv` member performs the `_Kurvex` member of the same name on the same control.
#include "control.h"
#include "invoker.h"
#include "type_library.h"

namespace kurvex::com {

Status DuzuvFace::queryInterface(const Guid& iid, void** out) noexcept
{
    return owner_.queryInterface(iid, out);
}
std::uint32_t DuzuvFace::addRef() noexcept
{
    return owner_.addRef();
}
std::uint32_t DuzuvFace::release() noexcept
{
    return owner_.release();
}

Status DuzuvFace::typeInfo(const InterfaceInfo** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = &duzuvInterfaceInfo();
    return status::ok;
}
Status DuzuvFace::typeLibrary(const TypeLibraryInfo** out) noexcept
{
    return owner_.typeLibrary(out);
}
Status DuzuvFace::idsOfNames(const char* const* names, std::uint32_t count, DispId* ids) noexcept
{
    return com::idsOfNames(duzuvInterfaceInfo(), names, count, ids);
}
Status DuzuvFace::invoke(DispId id, std::uint16_t flags, const Variant* args,
                         std::uint32_t argCount, Variant* result, ExceptionInfo* exception,
                         std::uint32_t* argError) noexcept
{
    return invokeMember<DuzuvInterface>(*this, duzuvBindings(), duzuvInterfaceInfo(), id, flags,
                                        args, argCount, result, exception, argError);
}

Status DuzuvFace::get_hWnd(std::int32_t* v) noexcept
{
    return owner_.get_hWnd(v);
}
Status DuzuvFace::get_Points(std::int16_t* v) noexcept
{
    return owner_.get_Points(v);
}
Status DuzuvFace::put_Points(std::int16_t v) noexcept
{
    return owner_.put_Points(v);
}
Status DuzuvFace::AllPointValue(float n, float u, float l) noexcept
{
    return owner_.AllPointValue(n, u, l);
}
Status DuzuvFace::SetPointValue(std::int16_t p, float n, float u, float l) noexcept
{
    return owner_.SetPointValue(p, n, u, l);
}
Status DuzuvFace::get_PointValue(std::int16_t p, float* v) noexcept
{
    return owner_.get_PointValue(p, v);
}
Status DuzuvFace::AllPointSize(float n) noexcept
{
    return owner_.AllPointSize(n);
}
Status DuzuvFace::get_PointSize(std::int16_t p, float* v) noexcept
{
    return owner_.get_PointSize(p, v);
}
Status DuzuvFace::put_PointSize(std::int16_t p, float v) noexcept
{
    return owner_.put_PointSize(p, v);
}
Status DuzuvFace::AllLineColor(OleColor c) noexcept
{
    return owner_.AllLineColor(c);
}
Status DuzuvFace::get_LineColor(std::int16_t l, OleColor* v) noexcept
{
    return owner_.get_LineColor(l, v);
}
Status DuzuvFace::put_LineColor(std::int16_t l, OleColor v) noexcept
{
    return owner_.put_LineColor(l, v);
}
Status DuzuvFace::AllLineStyle(std::int32_t s) noexcept
{
    return owner_.AllLineStyle(s);
}
Status DuzuvFace::get_LineStyle(std::int16_t l, std::int32_t* v) noexcept
{
    return owner_.get_LineStyle(l, v);
}
Status DuzuvFace::put_LineStyle(std::int16_t l, std::int32_t v) noexcept
{
    return owner_.put_LineStyle(l, v);
}
Status DuzuvFace::AllLineWidth(std::int16_t w) noexcept
{
    return owner_.AllLineWidth(w);
}
Status DuzuvFace::get_LineWidth(std::int16_t l, std::int16_t* v) noexcept
{
    return owner_.get_LineWidth(l, v);
}
Status DuzuvFace::put_LineWidth(std::int16_t l, std::int16_t v) noexcept
{
    return owner_.put_LineWidth(l, v);
}
Status DuzuvFace::AllPointFillColor(OleColor c) noexcept
{
    return owner_.AllPointFillColor(c);
}
Status DuzuvFace::get_PointFillColor(std::int16_t p, OleColor* v) noexcept
{
    return owner_.get_PointFillColor(p, v);
}
Status DuzuvFace::put_PointFillColor(std::int16_t p, OleColor v) noexcept
{
    return owner_.put_PointFillColor(p, v);
}
Status DuzuvFace::AllPointFillStyle(std::int32_t s) noexcept
{
    return owner_.AllPointFillStyle(s);
}
Status DuzuvFace::get_PointFillStyle(std::int16_t p, std::int32_t* v) noexcept
{
    return owner_.get_PointFillStyle(p, v);
}
Status DuzuvFace::put_PointFillStyle(std::int16_t p, std::int32_t v) noexcept
{
    return owner_.put_PointFillStyle(p, v);
}
Status DuzuvFace::AllPointShape(std::int32_t s) noexcept
{
    return owner_.AllPointShape(s);
}
Status DuzuvFace::get_PointShape(std::int16_t p, std::int32_t* v) noexcept
{
    return owner_.get_PointShape(p, v);
}
Status DuzuvFace::put_PointShape(std::int16_t p, std::int32_t v) noexcept
{
    return owner_.put_PointShape(p, v);
}
Status DuzuvFace::get_DefPointFillColor(OleColor* v) noexcept
{
    return owner_.get_DefPointFillColor(v);
}
Status DuzuvFace::get_DefPointFillStyle(std::int32_t* v) noexcept
{
    return owner_.get_DefPointFillStyle(v);
}
Status DuzuvFace::get_DefPointShape(std::int32_t* v) noexcept
{
    return owner_.get_DefPointShape(v);
}

// The three default puts only store: the host hears nothing.
Status DuzuvFace::put_DefPointFillColor(OleColor v) noexcept
{
    return owner_.putDefaultQuietly(dispid::DefPointFillColor, static_cast<std::int32_t>(v));
}
Status DuzuvFace::put_DefPointFillStyle(std::int32_t v) noexcept
{
    return owner_.putDefaultQuietly(dispid::DefPointFillStyle, v);
}
Status DuzuvFace::put_DefPointShape(std::int32_t v) noexcept
{
    return owner_.putDefaultQuietly(dispid::DefPointShape, v);
}

}  // namespace kurvex::com
