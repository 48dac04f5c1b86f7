#pragma once
// Late binding driven by a member table: names to ids, and invocation by id with the
// arguments coerced to the declared types before the early-bound member runs.

#include "member_tables.h"

#include <array>
#include <cstdint>
#include <span>

namespace kurvex::com {

inline constexpr std::uint32_t maxArguments = 4;

VarType variantTypeOf(ParamType type);
// Coerces one argument; a colour also accepts a negative 32-bit integer as its bit pattern.
Status coerceArgument(const Variant& in, ParamType type, Variant& out);
Variant zeroOf(ParamType type);
// Fills the caller's error information for a member's own failure.
void describeFailure(Status memberStatus, const char* source, ExceptionInfo* out);

// The table entry that (id, flags) selects, or null. A property get may be asked as a method.
const MemberInfo* selectMember(std::span<const MemberInfo> members, DispId id, std::uint16_t flags,
                               std::size_t* index, Status* failure);

// Checks the count and coerces every argument into `coerced`; omitted optional ones become 0.
Status prepareArguments(const MemberInfo& member, const Variant* args, std::uint32_t argCount,
                        std::array<Variant, maxArguments>& coerced, std::uint32_t* argError);

Status idsOfNames(const InterfaceInfo& info, const char* const* names, std::uint32_t count,
                  DispId* ids);

template <typename Interface>
Status invokeMember(Interface& target, std::span<const Binding<Interface>> table,
                    const InterfaceInfo& info, DispId id, std::uint16_t flags, const Variant* args,
                    std::uint32_t argCount, Variant* result, ExceptionInfo* exception,
                    std::uint32_t* argError)
{
    if (args == nullptr && argCount > 0)
        return status::nullPointer;
    std::size_t index = 0;
    Status failure = status::ok;
    const MemberInfo* member =
        selectMember({info.members, info.memberCount}, id, flags, &index, &failure);
    if (member == nullptr)
        return failure;
    std::array<Variant, maxArguments> coerced{};
    if (const Status s = prepareArguments(*member, args, argCount, coerced, argError); failed(s))
        return s;
    const Status s = table[index].call(target, coerced.data(), result);
    if (succeeded(s))
        return s;
    describeFailure(s, info.name, exception);
    return status::exception;
}

}  // namespace kurvex::com
