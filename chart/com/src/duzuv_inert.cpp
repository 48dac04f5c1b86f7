#include "duzuv_inert.h"

#include "invoker.h"
#include "type_library.h"

namespace kurvex::com {

Status DuzuvInert::queryInterface(const Guid& iid, void** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (iid != Unknown::iid && iid != Dispatch::iid && iid != DuzuvInterface::iid)
        return status::noInterface;
    *out = static_cast<DuzuvInterface*>(this);
    addRef();
    return status::ok;
}

std::uint32_t DuzuvInert::release() noexcept
{
    const std::uint32_t left = refs_.decrement();
    if (left == 0)
        delete this;
    return left;
}

Status DuzuvInert::typeInfo(const InterfaceInfo** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = &duzuvInterfaceInfo();
    return status::ok;
}

Status DuzuvInert::typeLibrary(const TypeLibraryInfo** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = &kurvexTypeLibrary();
    return status::ok;
}

Status DuzuvInert::idsOfNames(const char* const* names, std::uint32_t count, DispId* ids) noexcept
{
    return com::idsOfNames(duzuvInterfaceInfo(), names, count, ids);
}

Status DuzuvInert::invoke(DispId id, std::uint16_t flags, const Variant* args,
                          std::uint32_t argCount, Variant* result, ExceptionInfo* exception,
                          std::uint32_t* argError) noexcept
{
    return invokeMember<DuzuvInterface>(*this, duzuvBindings(), duzuvInterfaceInfo(), id, flags,
                                        args, argCount, result, exception, argError);
}

}  // namespace kurvex::com
