#pragma once
// The creatable classes of the library and their class factory.

#include <kurvex/com/factory.h>

namespace kurvex::com {

// DllGetClassObject: a factory for a creatable class, or status::classNotAvailable.
Status getClassObject(const Guid* clsid, const Guid* iid, void** out) noexcept;
// DllCanUnloadNow: status::ok when no object is alive and no lock is held, else falseResult.
Status canUnloadNow() noexcept;

}  // namespace kurvex::com
