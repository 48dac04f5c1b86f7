#include "invoker.h"

#include <kurvex/outcome.h>
#include <kurvex/text.h>

#include <cstdio>
#include <cstring>

namespace kurvex::com {

Status coerceArgument(const Variant& in, ParamType type, Variant& out)
{
    const Status s = coerce(in, variantTypeOf(type), out);
    if (s != status::overflow || !takesI4Bits(type))
        return s;
    Variant asInteger;
    if (failed(coerce(in, VarType::I4, asInteger)))
        return s;
    out = Variant::ofUI4(static_cast<std::uint32_t>(asInteger.i4));
    return status::ok;
}

void placeZero(Variant& out, ParamType type)
{
    detail::place(out, variantTypeOf(type), &Variant::bits, std::int64_t{0});
}

void describeFailure(Status memberStatus, const char* source, ExceptionInfo* out)
{
    if (out == nullptr)
        return;
    *out = ExceptionInfo{};
    out->number = status::errorNumberOf(memberStatus);
    out->status = memberStatus;
    std::snprintf(out->source, sizeof out->source, "%s", source);
    const char* text = out->number != 0 ? kurvex::describe(static_cast<kurvex::Error>(out->number))
                                        : "Member failed";
    std::snprintf(out->description, sizeof out->description, "%s", text);
}

Status prepareArguments(const MemberInfo& member, const Variant* args, std::uint32_t argCount,
                        std::array<Variant, kMaxArguments>& coerced, std::uint32_t* argError)
{
    const bool isPut = member.kind == MemberKind::Put;
    const std::uint32_t total = member.paramCount + (isPut ? 1 : 0);
    std::uint32_t required = isPut ? 1 : 0;
    for (std::uint32_t i = 0; i < member.paramCount; ++i)
        required += member.params[i].optional ? 0 : 1;
    if (argCount < required || argCount > total)
        return status::badParamCount;
    for (std::uint32_t i = 0; i < total; ++i) {
        const bool isValue = isPut && i == member.paramCount;
        const ParamType type = isValue ? member.value : member.params[i].type;
        const bool optional = !isValue && member.params[i].optional;
        if (i < argCount &&
            args[i].type == variantTypeOf(type)) {  // the common case: nothing to convert
            coerced[i] = args[i];
            continue;
        }
        if (i >= argCount || args[i].isMissing()) {
            if (!optional) {
                if (argError != nullptr)
                    *argError = i;
                return status::paramNotOptional;
            }
            placeZero(coerced[i], type);
            continue;
        }
        if (const Status s = coerceArgument(args[i], type, coerced[i]); failed(s)) {
            if (argError != nullptr)
                *argError = i;
            return s;
        }
    }
    return status::ok;
}

namespace {
DispId memberId(const InterfaceInfo& info, const char* name)
{
    for (std::uint32_t i = 0; i < info.memberCount; ++i)
        if (equalIgnoringCase(name, info.members[i].name))
            return info.members[i].dispId;
    return unknownDispId;
}

// An argument's id is its position among the member's arguments.
DispId argumentId(const InterfaceInfo& info, DispId member, const char* name)
{
    for (std::uint32_t i = 0; i < info.memberCount; ++i) {
        const MemberInfo& m = info.members[i];
        if (m.dispId != member)
            continue;
        for (std::uint32_t p = 0; p < m.paramCount; ++p)
            if (equalIgnoringCase(name, m.params[p].name))
                return static_cast<DispId>(p);
    }
    return unknownDispId;
}
}  // namespace

// names[0] is the member, further names are its arguments.
Status idsOfNames(const InterfaceInfo& info, const char* const* names, std::uint32_t count,
                  DispId* ids)
{
    if (count == 0)
        return status::ok;
    if (names == nullptr || ids == nullptr)
        return status::nullPointer;
    Status result = status::ok;
    for (std::uint32_t n = 0; n < count; ++n) {
        if (names[n] == nullptr)
            ids[n] = unknownDispId;
        else if (n == 0)
            ids[n] = memberId(info, names[n]);
        else
            ids[n] = ids[0] == unknownDispId ? unknownDispId : argumentId(info, ids[0], names[n]);
        if (ids[n] == unknownDispId)
            result = status::unknownName;
    }
    return result;
}

}  // namespace kurvex::com
