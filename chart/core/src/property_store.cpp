#include <kurvex/property_store.h>
#include <kurvex/text.h>

#include <cmath>
#include <limits>

namespace kurvex {

MemoryPropertyStore::Entry* MemoryPropertyStore::find(std::string_view key)
{
    for (Entry& entry : entries_) {
        if (equalIgnoringCase(entry.first, key))
            return &entry;
    }
    return nullptr;
}

Outcome MemoryPropertyStore::read(std::string_view key, const PropertyValue& fallback,
                                  PropertyValue& value)
{
    const Entry* entry = find(key);
    value = entry != nullptr ? entry->second : fallback;
    return {};
}

Outcome MemoryPropertyStore::write(std::string_view key, const PropertyValue& value)
{
    if (Entry* entry = find(key)) {
        entry->second = value;
        return {};
    }
    entries_.emplace_back(std::string(key), value);
    return {};
}

namespace {

Outcome toDouble(const PropertyValue& value, double& out)
{
    struct Visitor {
        double& out;
        Outcome operator()(std::monostate) const
        {
            out = 0;
            return {};
        }
        Outcome operator()(bool v) const
        {
            out = v ? -1 : 0;
            return {};
        }
        Outcome operator()(std::int16_t v) const
        {
            out = v;
            return {};
        }
        Outcome operator()(std::int32_t v) const
        {
            out = v;
            return {};
        }
        Outcome operator()(std::uint32_t v) const
        {
            out = v;
            return {};
        }
        Outcome operator()(float v) const
        {
            out = v;
            return {};
        }
        Outcome operator()(double v) const
        {
            out = v;
            return {};
        }
        Outcome operator()(const std::string& v) const
        {
            switch (readNumber(v, out)) {
            case TextNumber::Number:
                return {};
            case TextNumber::OutOfRange:
                return Error::Overflow;
            case TextNumber::NotANumber:
                break;
            }
            return Error::TypeMismatch;
        }
    };
    return std::visit(Visitor{out}, value);
}

template <typename Int>
Outcome toInteger(const PropertyValue& value, Int& out)
{
    double number = 0;
    if (Outcome outcome = toDouble(value, number); !outcome.ok())
        return outcome;
    const double rounded = std::nearbyint(number);  // halves to even
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        return Error::Overflow;  // also NaN
    out = static_cast<Int>(rounded);
    return {};
}

}  // namespace

Outcome toInt16(const PropertyValue& value, std::int16_t& out)
{
    return toInteger(value, out);
}
Outcome toInt32(const PropertyValue& value, std::int32_t& out)
{
    return toInteger(value, out);
}

}  // namespace kurvex
