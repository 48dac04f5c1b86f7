#pragma once
// The host's property bag seen as the chart's property store.

#include <kurvex/com/persist.h>
#include <kurvex/property_store.h>

namespace kurvex::com {

class BagStore final : public kurvex::PropertyStore {
public:
    BagStore(PropertyBag& bag, ExceptionInfo* error) : bag_(bag), error_(error) {}

    Outcome read(std::string_view key, const PropertyValue& fallback,
                 PropertyValue& value) override;
    Outcome write(std::string_view key, const PropertyValue& value) override;

    // The bag's own failure, when it ended the operation.
    Status bagFailure() const { return bagFailure_; }

private:
    PropertyBag& bag_;
    ExceptionInfo* error_;
    Status bagFailure_ = status::ok;
};

// A stored value as the chart reads it; null and error variants have no such value.
bool toPropertyValue(const Variant& in, PropertyValue& out);

}  // namespace kurvex::com
