#pragma once
// Late binding of a dual interface over its member table: type information, names to dispatch
// ids and invocation by id, the same for every class that implements `_Kurvex` or `_dUzuvUruv`.

#include "invoker.h"
#include "member_tables.h"
#include "type_library.h"

namespace kurvex::com {

template <typename Interface>
struct MemberTable;
template <>
struct MemberTable<KurvexInterface> {
    static const InterfaceInfo& info() { return kurvexInterfaceInfo(); }
    static std::span<const Binding<KurvexInterface>> bindings() { return kurvexBindings(); }
};
template <>
struct MemberTable<DuzuvInterface> {
    static const InterfaceInfo& info() { return duzuvInterfaceInfo(); }
    static std::span<const Binding<DuzuvInterface>> bindings() { return duzuvBindings(); }
};

template <typename Interface>
class TableDispatch : public Interface {
public:
    Status typeInfo(const InterfaceInfo** out) noexcept override
    {
        if (out == nullptr)
            return status::nullPointer;
        *out = &MemberTable<Interface>::info();
        return status::ok;
    }
    Status typeLibrary(const TypeLibraryInfo** out) noexcept override
    {
        if (out == nullptr)
            return status::nullPointer;
        *out = &kurvexTypeLibrary();
        return status::ok;
    }
    Status idsOfNames(const char* const* names, std::uint32_t count, DispId* ids) noexcept override
    {
        return com::idsOfNames(MemberTable<Interface>::info(), names, count, ids);
    }
    Status invoke(DispId id, std::uint16_t flags, const Variant* args, std::uint32_t argCount,
                  Variant* result, ExceptionInfo* exception,
                  std::uint32_t* argError) noexcept override
    {
        return invokeMember<Interface>(*this, MemberTable<Interface>::bindings(),
                                       MemberTable<Interface>::info(), id, flags, args, argCount,
                                       result, exception, argError);
    }

protected:
    ~TableDispatch() = default;
};

}  // namespace kurvex::com
