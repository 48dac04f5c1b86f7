#pragma once
// Calls an early-bound member with arguments that invocation has already coerced to the
// row's declared types, and turns a get's out-value into the result variant.

#include <kurvex/com/param_types.h>
#include <kurvex/com/status.h>
#include <kurvex/com/variant.h>

#include <cstddef>
#include <utility>

namespace kurvex::com {

template <typename Interface>
using Caller = Status (*)(Interface& target, const Variant* args, Variant* result);

template <typename Function>
struct MemberOf;
template <typename Owner, typename... Parameters>
struct MemberOf<Status (Owner::*)(Parameters...) noexcept> {
    using Interface = Owner;
};

// `Member` of a row of kind `Kind`, value type `Value` and argument types `Args`.
template <auto Member, MemberKind Kind, ParamType Value, ParamType... Args>
struct Thunk {
    using Interface = typename MemberOf<decltype(Member)>::Interface;

    static Status call(Interface& target, const Variant* args, Variant* result)
    {
        return callWith(target, args, result, std::make_index_sequence<sizeof...(Args)>{});
    }

private:
    template <std::size_t... I>
    static Status callWith(Interface& target, const Variant* args, Variant* result,
                           std::index_sequence<I...>)
    {
        if constexpr (Kind == MemberKind::Get) {
            CppType<Value> value{};
            const Status s = (target.*Member)(args[I].*ParamTraits<Args>::field..., &value);
            if (succeeded(s) && result != nullptr)
                *result = variantOf<Value>(value);
            return s;
        } else {
            if (result != nullptr)
                *result = Variant{};
            if constexpr (Kind == MemberKind::Put)
                return (target.*Member)(args[I].*ParamTraits<Args>::field...,
                                        args[sizeof...(Args)].*ParamTraits<Value>::field);
            else
                return (target.*Member)(args[I].*ParamTraits<Args>::field...);
        }
    }
};

template <auto Member, MemberKind Kind, ParamType Value, ParamType... Args>
inline constexpr Caller<typename Thunk<Member, Kind, Value, Args...>::Interface> kThunk =
    &Thunk<Member, Kind, Value, Args...>::call;

}  // namespace kurvex::com
