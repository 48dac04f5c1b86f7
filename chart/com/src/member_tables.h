#pragma once
// The members of `_Kurvex` and `_dUzuvUruv` as data, made from the member lists of kurvex.h:
// one table per interface, each entry the member's published description and the early-bound
// function that invocation calls. Binding a description to a function checks, while compiling,
// that the two agree in kind, argument count and argument types.

#include "thunk.h"
#include <kurvex/com/kurvex.h>

#include <cstddef>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kurvex::com {

template <typename Interface>
struct Binding {
    MemberInfo info;
    Caller<Interface> call;
};

// Whether T is the C++ type of an argument or value declared as `type`.
template <typename T, ParamType... Declared>
constexpr bool declaredAsOneOf(ParamType type)
{
    return ((type == Declared && std::is_same_v<T, CppType<Declared>>) || ...);
}
template <typename T>
constexpr bool declaredAs(ParamType type)
{
    using enum ParamType;
    return declaredAsOneOf<T, I2, I4, R4, Color, LineStyle, FillStyle, Shape>(type);
}

template <auto Function>
struct Signature;

template <typename Owner, typename... Args, Status (Owner::*Function)(Args...) noexcept>
struct Signature<Function> {
    using Interface = Owner;

    // A get ends in a pointer to its value, a put in its value; a method has neither.
    static constexpr bool agreesWith(const MemberInfo& info)
    {
        constexpr std::size_t n = sizeof...(Args);
        if (info.kind == MemberKind::Method)
            return info.value == ParamType::None && info.paramCount == n &&
                   argumentsAre(info, std::make_index_sequence<n>{});
        if constexpr (n == 0) {
            return false;
        } else {
            using Last = std::tuple_element_t<n - 1, std::tuple<Args...>>;
            const bool valueAgrees =
                info.kind == MemberKind::Get
                    ? std::is_pointer_v<Last> && declaredAs<std::remove_pointer_t<Last>>(info.value)
                    : !std::is_pointer_v<Last> && declaredAs<Last>(info.value);
            return valueAgrees && info.paramCount == n - 1 &&
                   argumentsAre(info, std::make_index_sequence<n - 1>{});
        }
    }

private:
    template <std::size_t... I>
    static constexpr bool argumentsAre(const MemberInfo& info, std::index_sequence<I...>)
    {
        return (declaredAs<std::tuple_element_t<I, std::tuple<Args...>>>(info.params[I].type) &&
                ...);
    }
};

// Never defined and never constant: reaching it while binding stops the build.
void rowDisagreesWithItsEarlyBoundFunction();

template <auto Function>
consteval Binding<typename Signature<Function>::Interface> bind(MemberInfo info)
{
    if (!Signature<Function>::agreesWith(info))
        rowDisagreesWithItsEarlyBoundFunction();
    return {info, thunk<Function>};
}

std::span<const Binding<KurvexInterface>> kurvexBindings();
std::span<const Binding<DuzuvInterface>> duzuvBindings();

const InterfaceInfo& kurvexInterfaceInfo();
const InterfaceInfo& duzuvInterfaceInfo();
const InterfaceInfo& kurvexEventsInfo();

}  // namespace kurvex::com
