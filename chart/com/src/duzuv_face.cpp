// `_dUzuvUruv` on a control: its members are the control's `_Kurvex` members (DuzuvForwarder),
// but for the three quiet default puts.
#include "control.h"
#include "invoker.h"
#include "type_library.h"

namespace kurvex::com {

DuzuvFace::DuzuvFace(KurvexControl& owner) : DuzuvForwarder(owner), owner_(owner) {}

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

// The three default puts only store: the host hears nothing.
Status DuzuvFace::put_DefPointFillColor(OleColor value) noexcept
{
    return owner_.done(owner_.chart().put_DefPointFillColor(value, Notify::Quiet));
}
Status DuzuvFace::put_DefPointFillStyle(std::int32_t value) noexcept
{
    return owner_.done(owner_.chart().put_DefPointFillStyle(value, Notify::Quiet));
}
Status DuzuvFace::put_DefPointShape(std::int32_t value) noexcept
{
    return owner_.done(owner_.chart().put_DefPointShape(value, Notify::Quiet));
}

}  // namespace kurvex::com
