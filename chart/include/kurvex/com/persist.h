#pragma once
// Saved settings: the host's property bag, and the control's persistence through it.

#include <kurvex/com/dispatch.h>

namespace kurvex::com {

// One per control, kept by the host. Keys are matched without regard to case.
struct PropertyBag : Unknown {
    static constexpr Guid iid = guidOf("55272A00-42CB-11CE-8135-00AA004BB851");

    // Fills `value` with the stored value and its type; status::invalidArgument when the key
    // is absent. Text handed out stays valid until the next call on the bag.
    virtual Status read(const char* name, Variant* value, ExceptionInfo* error) noexcept = 0;
    virtual Status write(const char* name, const Variant* value) noexcept = 0;

protected:
    ~PropertyBag() = default;
};

struct PersistPropertyBag : Unknown {
    static constexpr Guid iid = guidOf("37D84F60-42CB-11CE-8135-00AA004BB851");

    // First-time initialisation: the control has no saved settings.
    virtual Status initNew() noexcept = 0;
    // Reads the saved settings; the first failure ends it and is returned.
    virtual Status load(PropertyBag* bag, ExceptionInfo* error) noexcept = 0;
    // Writes every saved setting, also those equal to their defaults.
    virtual Status save(PropertyBag* bag, bool clearDirty, bool saveAll) noexcept = 0;

protected:
    ~PersistPropertyBag() = default;
};

}  // namespace kurvex::com
