#pragma once
// Status codes returned by every member of every Kurvex interface. The numeric values are the
// standard ones of the component model, since hosts compare them.

#include <cstdint>

namespace kurvex::com {

using Status = std::int32_t;

namespace status {

constexpr Status make(std::uint32_t bits)
{
    return static_cast<Status>(bits);
}

inline constexpr Status ok = 0;
inline constexpr Status falseResult = 1;
inline constexpr Status noInterface = make(0x80004002u);
inline constexpr Status nullPointer = make(0x80004003u);
inline constexpr Status unexpected = make(0x8000FFFFu);
inline constexpr Status fail = make(0x80004005u);
inline constexpr Status outOfMemory = make(0x8007000Eu);
inline constexpr Status invalidArgument = make(0x80070057u);
inline constexpr Status accessDenied = make(0x80070005u);

inline constexpr Status memberNotFound = make(0x80020003u);
inline constexpr Status paramNotFound = make(0x80020004u);
inline constexpr Status typeMismatch = make(0x80020005u);
inline constexpr Status unknownName = make(0x80020006u);
inline constexpr Status badVarType = make(0x80020008u);
inline constexpr Status exception = make(0x80020009u);
inline constexpr Status overflow = make(0x8002000Au);
inline constexpr Status badParamCount = make(0x8002000Eu);
inline constexpr Status paramNotOptional = make(0x8002000Fu);

inline constexpr Status noAggregation = make(0x80040110u);
inline constexpr Status classNotAvailable = make(0x80040111u);
inline constexpr Status registerClass = make(0x80040201u);

// A control's own error number n travels early-bound as 0x800A0000 | n.
inline constexpr std::uint32_t controlFacility = 0x800A0000u;
constexpr Status fromErrorNumber(std::int32_t number)
{
    return make(controlFacility | (static_cast<std::uint32_t>(number) & 0xFFFFu));
}
constexpr bool carriesErrorNumber(Status s)
{
    return (static_cast<std::uint32_t>(s) & 0xFFFF0000u) == controlFacility;
}
constexpr std::int32_t errorNumberOf(Status s)
{
    return carriesErrorNumber(s)
               ? static_cast<std::int32_t>(static_cast<std::uint32_t>(s) & 0xFFFFu)
               : 0;
}

}  // namespace status

constexpr bool succeeded(Status s)
{
    return s >= 0;
}
constexpr bool failed(Status s)
{
    return s < 0;
}

}  // namespace kurvex::com
