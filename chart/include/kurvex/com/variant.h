#pragma once
// The argument and result type of late-bound calls, and the one routine that converts between
// its types with the usual automation rules. A variant is plain data so that hosts in any
// language can build one. Text is borrowed: it points at NUL-terminated UTF-8 that its
// creator owns for the duration of the call; nothing in Kurvex ever returns text in a variant.

#include <kurvex/com/status.h>
#include <kurvex/text.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kurvex::com {

enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    I2 = 2,
    I4 = 3,
    R4 = 4,
    R8 = 5,
    Text = 8,
    Error = 10,  // with status::paramNotFound: an omitted optional argument
    Bool = 11,
    UI4 = 19,
};

inline constexpr std::int16_t variantTrue = -1;
inline constexpr std::int16_t variantFalse = 0;

struct Variant {
    VarType type = VarType::Empty;
    std::uint16_t reserved[3] = {};
    union {
        std::int16_t i2;
        std::int32_t i4;
        std::uint32_t ui4;
        float r4;
        double r8;
        std::int16_t boolean;
        Status error;
        const char* text;
        std::int64_t bits = 0;
    };

    static Variant ofI2(std::int16_t v)
    {
        Variant x;
        x.type = VarType::I2;
        x.i2 = v;
        return x;
    }
    static Variant ofI4(std::int32_t v)
    {
        Variant x;
        x.type = VarType::I4;
        x.i4 = v;
        return x;
    }
    static Variant ofUI4(std::uint32_t v)
    {
        Variant x;
        x.type = VarType::UI4;
        x.ui4 = v;
        return x;
    }
    static Variant ofR4(float v)
    {
        Variant x;
        x.type = VarType::R4;
        x.r4 = v;
        return x;
    }
    static Variant ofR8(double v)
    {
        Variant x;
        x.type = VarType::R8;
        x.r8 = v;
        return x;
    }
    static Variant ofBool(bool v)
    {
        Variant x;
        x.type = VarType::Bool;
        x.boolean = v ? variantTrue : variantFalse;
        return x;
    }
    static Variant ofText(const char* v)
    {
        Variant x;
        x.type = VarType::Text;
        x.text = v;
        return x;
    }
    static Variant null()
    {
        Variant x;
        x.type = VarType::Null;
        return x;
    }
    static Variant missing()
    {
        Variant x;
        x.type = VarType::Error;
        x.error = status::paramNotFound;
        return x;
    }

    bool isMissing() const { return type == VarType::Error && error == status::paramNotFound; }
};

static_assert(sizeof(Variant) == 16, "a variant is 16 bytes, as hosts lay it out");

namespace detail {

// Text as a number, by the library's one reading of text; a null text is no number.
inline Status textAsDouble(const char* text, double& out)
{
    if (text == nullptr)
        return status::typeMismatch;
    switch (readNumber(text, out)) {
    case TextNumber::Number:
        return status::ok;
    case TextNumber::OutOfRange:
        return status::overflow;
    case TextNumber::NotANumber:
        break;
    }
    return status::typeMismatch;
}

// The value of a numeric, boolean or empty variant as a double; text is parsed.
inline Status asDouble(const Variant& in, double& out)
{
    switch (in.type) {
    case VarType::Empty:
        out = 0;
        return status::ok;
    case VarType::I2:
        out = in.i2;
        return status::ok;
    case VarType::I4:
        out = in.i4;
        return status::ok;
    case VarType::UI4:
        out = in.ui4;
        return status::ok;
    case VarType::R4:
        out = in.r4;
        return status::ok;
    case VarType::R8:
        out = in.r8;
        return status::ok;
    case VarType::Bool:
        out = in.boolean != 0 ? -1.0 : 0.0;
        return status::ok;
    case VarType::Text:
        return textAsDouble(in.text, out);
    case VarType::Null:
    case VarType::Error:
        return status::typeMismatch;
    }
    return status::badVarType;
}

// Integers take the nearest value, halves to even, as automation rounds.
template <typename Int>
inline Status toInteger(double value, Int& out)
{
    if (std::isnan(value))
        return status::overflow;
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return status::overflow;
    out = static_cast<Int>(rounded);
    return status::ok;
}

// Writes a variant where it lives, field by field. One assembled elsewhere and copied
// whole costs a stalled load (the wide load waits for the narrow stores) on every call.
template <typename T>
inline void place(Variant& out, VarType type, T Variant::*member, T value)
{
    out.type = type;
    out.reserved[0] = out.reserved[1] = out.reserved[2] = 0;
    out.bits = 0;
    out.*member = value;
}

// `value` as the integer type of `member`, placed in `out` as `type`.
template <typename Int>
inline Status converted(double value, Variant& out, VarType type, Int Variant::*member)
{
    Int integer = 0;
    if (const Status s = toInteger(value, integer); failed(s))
        return s;
    place(out, type, member, integer);
    return status::ok;
}

inline Status toSingle(double value, float& out)
{
    if (std::isfinite(value) &&
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return status::overflow;
    out = static_cast<float>(value);
    return status::ok;
}

}  // namespace detail

// Converts `in` to type `to` into `out`. Numbers convert between types with range checks (out
// of range is overflow), text that is a number converts, empty is 0, null and missing are a
// type mismatch. Conversion to text is not offered (variants never own text).
inline Status coerce(const Variant& in, VarType to, Variant& out)
{
    if (in.type == to && to != VarType::Error) {
        out = in;
        return status::ok;
    }
    if (to == VarType::Empty) {
        out = Variant{};
        return status::ok;
    }
    double value = 0;
    if (const Status s = detail::asDouble(in, value); failed(s))
        return s;
    switch (to) {
    case VarType::I2:
        return detail::converted(value, out, to, &Variant::i2);
    case VarType::I4:
        return detail::converted(value, out, to, &Variant::i4);
    case VarType::UI4:
        return detail::converted(value, out, to, &Variant::ui4);
    case VarType::R4: {
        float single = 0;
        if (const Status s = detail::toSingle(value, single); failed(s))
            return s;
        detail::place(out, to, &Variant::r4, single);
        return status::ok;
    }
    case VarType::R8:
        detail::place(out, to, &Variant::r8, value);
        return status::ok;
    case VarType::Bool:
        detail::place(out, to, &Variant::boolean, value != 0 ? variantTrue : variantFalse);
        return status::ok;
    default:
        return status::typeMismatch;
    }
}

}  // namespace kurvex::com
