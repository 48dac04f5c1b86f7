#pragma once
// The result of every chart member: success, or the error number its caller reports.

#include <cstdint>

namespace kurvex {

enum class Error : std::int32_t {
    None = 0,
    Overflow = 6,  // a value does not fit, or a floating-point fault
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,    // PointSizes / PointValues accessed outside 1..PointCount
    TypeMismatch = 13,          // a stored setting cannot be read as a number
    ElementDoesNotExist = 340,  // no primitive at that index
    ElementExists = 360,        // a primitive is created where one already is
    ElementPermanent = 362,     // element 1, or a segment below the top, cannot be removed
    InvalidValue = 380,         // a primitive rejects a value it cannot draw
};

class [[nodiscard]] Outcome {
public:
    constexpr Outcome() = default;
    constexpr Outcome(Error error) : error_(error) {}  // NOLINT: implicit on purpose

    constexpr bool ok() const { return error_ == Error::None; }
    constexpr Error error() const { return error_; }
    constexpr std::int32_t number() const { return static_cast<std::int32_t>(error_); }
    constexpr bool operator==(const Outcome&) const = default;

private:
    Error error_ = Error::None;
};

// A step whose failure its member skips on purpose.
constexpr void skipFailure(Outcome) {}

// Short English description of an error, for the caller's error information.
const char* describe(Error error);

}  // namespace kurvex
