#pragma once
// Late binding driven by a member table: names to ids, and invocation by id with the
// arguments coerced to the declared types before the early-bound member runs.

#include "member_tables.h"

#include <array>
#include <cstdint>
#include <span>

namespace kurvex::com {

inline constexpr std::uint32_t kMaxArguments = 4;

// Coerces one argument; a colour also takes a negative 32-bit integer as its bit pattern.
Status coerceArgument(const Variant& in, ParamType type, Variant& out);
// An omitted optional argument: 0 of its declared type.
void placeZero(Variant& out, ParamType type);
// Fills the caller's error information for a member's own failure.
void describeFailure(Status memberStatus, const char* source, ExceptionInfo* out);

constexpr bool kindAnswers(MemberKind kind, std::uint16_t flags)
{
    switch (kind) {
    case MemberKind::Put:
        return (flags & invokePropertyPut) != 0;
    case MemberKind::Get:
        return (flags & (invokePropertyGet | invokeMethod)) != 0 &&
               (flags & invokePropertyPut) == 0;
    case MemberKind::Method:
        return (flags & invokeMethod) != 0 && (flags & invokePropertyPut) == 0;
    }
    return false;
}

// The table entry that (id, flags) selects, or null. A property get may be asked as a method.
inline const MemberInfo* selectMember(std::span<const MemberInfo> members, DispId id,
                                      std::uint16_t flags, std::size_t* index, Status* failure)
{
    *failure = status::memberNotFound;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].dispId != id || !kindAnswers(members[i].kind, flags))
            continue;
        *index = i;
        *failure = status::ok;
        return &members[i];
    }
    return nullptr;
}

// Whether every argument is given and already of its declared type: then the member takes
// them as they are, with nothing to check, convert or copy.
inline bool argumentsReady(const MemberInfo& member, const Variant* args, std::uint32_t argCount)
{
    const bool isPut = member.kind == MemberKind::Put;
    if (argCount != member.paramCount + (isPut ? 1 : 0))
        return false;
    for (std::uint32_t i = 0; i < member.paramCount; ++i) {
        if (args[i].type != variantTypeOf(member.params[i].type))
            return false;
    }
    return !isPut || args[member.paramCount].type == variantTypeOf(member.value);
}

// Checks the count and coerces every argument into `coerced`; omitted optional ones become 0.
Status prepareArguments(const MemberInfo& member, const Variant* args, std::uint32_t argCount,
                        std::array<Variant, kMaxArguments>& coerced, std::uint32_t* argError);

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
    Status s = status::ok;
    if (argumentsReady(*member, args, argCount)) {
        s = table[index].call(target, args, result);
    } else {
        std::array<Variant, kMaxArguments> coerced;
        if (s = prepareArguments(*member, args, argCount, coerced, argError); failed(s))
            return s;
        s = table[index].call(target, coerced.data(), result);
    }
    if (succeeded(s))
        return s;
    describeFailure(s, info.name, exception);
    return status::exception;
}

}  // namespace kurvex::com
