#pragma once
// The class factory that DllGetClassObject hands out, and the four entry points' signatures.

#include <kurvex/com/unknown.h>

namespace kurvex::com {

struct ClassFactory : Unknown {
    static constexpr Guid iid = guidOf("00000001-0000-0000-C000-000000000046");

    // `outer` must be null: Kurvex objects are not aggregated.
    virtual Status createInstance(Unknown* outer, const Guid& iid, void** out) noexcept = 0;
    // A held lock keeps the library loaded (DllCanUnloadNow answers falseResult).
    virtual Status lockServer(bool lock) noexcept = 0;

protected:
    ~ClassFactory() = default;
};

}  // namespace kurvex::com

// The library's exported entry points, for hosts that load it with dlopen/dlsym.
extern "C" {
using KurvexRegisterServerFn = kurvex::com::Status (*)();
using KurvexUnregisterServerFn = kurvex::com::Status (*)();
using KurvexGetClassObjectFn = kurvex::com::Status (*)(const kurvex::com::Guid* clsid,
                                                       const kurvex::com::Guid* iid, void** out);
using KurvexCanUnloadNowFn = kurvex::com::Status (*)();
}

namespace kurvex::com::entry {
inline constexpr const char* registerServer = "DllRegisterServer";
inline constexpr const char* unregisterServer = "DllUnregisterServer";
inline constexpr const char* getClassObject = "DllGetClassObject";
inline constexpr const char* canUnloadNow = "DllCanUnloadNow";
}  // namespace kurvex::com::entry
