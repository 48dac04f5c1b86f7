#pragma once
// Calls an early-bound member with arguments that invocation has already coerced to the
// member's declared types, and turns a get's out-value into the result variant.

#include <kurvex/com/variant.h>

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kurvex::com {

template <typename T>
T argumentAs(const Variant& v);
template <>
inline std::int16_t argumentAs(const Variant& v)
{
    return v.i2;
}
template <>
inline std::int32_t argumentAs(const Variant& v)
{
    return v.i4;
}
template <>
inline std::uint32_t argumentAs(const Variant& v)
{
    return v.ui4;
}
template <>
inline float argumentAs(const Variant& v)
{
    return v.r4;
}

inline Variant resultOf(std::int16_t v)
{
    return Variant::ofI2(v);
}
inline Variant resultOf(std::int32_t v)
{
    return Variant::ofI4(v);
}
inline Variant resultOf(std::uint32_t v)
{
    return Variant::ofUI4(v);
}
inline Variant resultOf(float v)
{
    return Variant::ofR4(v);
}

template <typename Interface>
using Caller = Status (*)(Interface& target, const Variant* args, Variant* result);

template <auto Member>
struct Thunk;

template <typename Interface, typename... Args, Status (Interface::*Member)(Args...) noexcept>
struct Thunk<Member> {
    using Last = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>;
    static constexpr bool isGet = std::is_pointer_v<Last>;

    static Status call(Interface& target, const Variant* args, Variant* result)
    {
        if constexpr (isGet) {
            std::remove_pointer_t<Last> value{};
            const Status s =
                callWith(target, args, &value, std::make_index_sequence<sizeof...(Args) - 1>{});
            if (succeeded(s) && result != nullptr)
                *result = resultOf(value);
            return s;
        } else {
            if (result != nullptr)
                *result = Variant{};
            return callWith(target, args, std::make_index_sequence<sizeof...(Args)>{});
        }
    }

private:
    template <typename Out, std::size_t... I>
    static Status callWith(Interface& target, const Variant* args, Out* out,
                           std::index_sequence<I...>)
    {
        return (target.*
                Member)(argumentAs<std::tuple_element_t<I, std::tuple<Args...>>>(args[I])..., out);
    }
    template <std::size_t... I>
    static Status callWith(Interface& target, const Variant* args, std::index_sequence<I...>)
    {
        return (target.*
                Member)(argumentAs<std::tuple_element_t<I, std::tuple<Args...>>>(args[I])...);
    }
};

template <auto Member>
inline constexpr auto thunk = &Thunk<Member>::call;

}  // namespace kurvex::com
