#include "bag_store.h"

#include <string>
#include <type_traits>

namespace kurvex::com {

bool toPropertyValue(const Variant& in, PropertyValue& out)
{
    switch (in.type) {
    case VarType::Empty:
        out = std::monostate{};
        return true;
    case VarType::I2:
        out = in.i2;
        return true;
    case VarType::I4:
        out = in.i4;
        return true;
    case VarType::UI4:
        out = in.ui4;
        return true;
    case VarType::R4:
        out = in.r4;
        return true;
    case VarType::R8:
        out = in.r8;
        return true;
    case VarType::Bool:
        out = in.boolean != 0;
        return true;
    case VarType::Text:
        out = std::string(in.text != nullptr ? in.text : "");
        return true;
    case VarType::Null:
    case VarType::Error:
        break;
    }
    return false;
}

namespace {
Variant toVariant(const PropertyValue& value)
{
    return std::visit(
        [](const auto& v) -> Variant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return Variant{};
            else if constexpr (std::is_same_v<T, bool>)
                return Variant::ofBool(v);
            else if constexpr (std::is_same_v<T, std::int16_t>)
                return Variant::ofI2(v);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return Variant::ofI4(v);
            else if constexpr (std::is_same_v<T, std::uint32_t>)
                return Variant::ofUI4(v);
            else if constexpr (std::is_same_v<T, float>)
                return Variant::ofR4(v);
            else if constexpr (std::is_same_v<T, double>)
                return Variant::ofR8(v);
            else
                return Variant::ofText(v.c_str());
        },
        value);
}
}  // namespace

Outcome BagStore::read(std::string_view key, const PropertyValue& fallback, PropertyValue& value)
{
    const std::string name(key);
    Variant stored;
    const Status s = bag_.read(name.c_str(), &stored, error_);
    if (s == status::invalidArgument) {  // absent
        value = fallback;
        return {};
    }
    if (failed(s)) {
        bagFailure_ = s;
        return kurvex::Error::InvalidValue;
    }
    if (!toPropertyValue(stored, value))
        return kurvex::Error::TypeMismatch;
    return {};
}

Outcome BagStore::write(std::string_view key, const PropertyValue& value)
{
    const std::string name(key);
    const Variant v = toVariant(value);
    const Status s = bag_.write(name.c_str(), &v);
    if (failed(s)) {
        bagFailure_ = s;
        return kurvex::Error::InvalidValue;
    }
    return {};
}

}  // namespace kurvex::com
