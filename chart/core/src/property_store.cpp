#include <kurvex/property_store.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace kurvex {

bool keysEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

MemoryPropertyStore::Entry* MemoryPropertyStore::find(std::string_view key)
{
    for (Entry& entry : entries_) {
        if (keysEqual(entry.first, key))
            return &entry;
    }
    return nullptr;
}

Status MemoryPropertyStore::read(std::string_view key, const PropertyValue& fallback,
                                 PropertyValue& value)
{
    const Entry* entry = find(key);
    value = entry != nullptr ? entry->second : fallback;
    return {};
}

Status MemoryPropertyStore::write(std::string_view key, const PropertyValue& value)
{
    if (Entry* entry = find(key)) {
        entry->second = value;
        return {};
    }
    entries_.emplace_back(std::string(key), value);
    return {};
}

namespace {

// Text as a number: optional blanks around a decimal number with the point as separator.
bool parseNumber(std::string_view text, double& out)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

Status toDouble(const PropertyValue& value, double& out)
{
    struct Visitor {
        double& out;
        Status operator()(std::monostate) const
        {
            out = 0;
            return {};
        }
        Status operator()(bool v) const
        {
            out = v ? -1 : 0;
            return {};
        }
        Status operator()(std::int16_t v) const
        {
            out = v;
            return {};
        }
        Status operator()(std::int32_t v) const
        {
            out = v;
            return {};
        }
        Status operator()(std::uint32_t v) const
        {
            out = v;
            return {};
        }
        Status operator()(float v) const
        {
            out = v;
            return {};
        }
        Status operator()(double v) const
        {
            out = v;
            return {};
        }
        Status operator()(const std::string& v) const
        {
            return parseNumber(v, out) ? Status{} : Status{Error::TypeMismatch};
        }
    };
    return std::visit(Visitor{out}, value);
}

template <typename Int>
Status toInteger(const PropertyValue& value, Int& out)
{
    double number = 0;
    if (Status status = toDouble(value, number); !status.ok())
        return status;
    const double rounded = std::nearbyint(number);  // halves to even
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        return Error::Overflow;  // also NaN
    out = static_cast<Int>(rounded);
    return {};
}

}  // namespace

Status toInt16(const PropertyValue& value, std::int16_t& out)
{
    return toInteger(value, out);
}
Status toInt32(const PropertyValue& value, std::int32_t& out)
{
    return toInteger(value, out);
}

}  // namespace kurvex
