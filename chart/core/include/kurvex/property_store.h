#pragma once
// What a chart needs from its host to keep its settings: a store of typed values by key
// (keys matched without regard to case) and a notification that a setting changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <kurvex/outcome.h>

namespace kurvex {

// A typed value as a store holds it; monostate is the empty value. Each integer type of a
// store keeps its own range, so that a value is checked before it is narrowed.
using PropertyValue = std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::uint32_t,
                                   float, double, std::string>;

class PropertyStore {
public:
    // Reads `key` into `value`, or gives `fallback` when the key is absent.
    virtual Outcome read(std::string_view key, const PropertyValue& fallback,
                         PropertyValue& value) = 0;
    virtual Outcome write(std::string_view key, const PropertyValue& value) = 0;

protected:
    ~PropertyStore() = default;
};

// Marks the chart's saved state as changed; `name` is the property that changed.
class PropertyChangedSink {
public:
    virtual void propertyChanged(std::string_view name) = 0;

protected:
    ~PropertyChangedSink() = default;
};

// A store in memory that keeps its entries in the order first written.
class MemoryPropertyStore final : public PropertyStore {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    MemoryPropertyStore() = default;
    explicit MemoryPropertyStore(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    Outcome read(std::string_view key, const PropertyValue& fallback,
                 PropertyValue& value) override;
    Outcome write(std::string_view key, const PropertyValue& value) override;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    Entry* find(std::string_view key);

    std::vector<Entry> entries_;
};

// Conversions of a stored value, whatever its type, to the integer a setting needs:
// numbers round half to even, true is -1, text is read as a number. A value outside the
// range is Overflow; text that is no number is TypeMismatch.
Outcome toInt16(const PropertyValue& value, std::int16_t& out);
Outcome toInt32(const PropertyValue& value, std::int32_t& out);

}  // namespace kurvex
