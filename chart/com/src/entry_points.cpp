// The library's four exported entry points; everything else in it is hidden.
#include "class_factory.h"
#include "registration.h"
#include "registry_store.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// The absolute path of this library file, as the dynamic loader knows it.
std::string libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryPath), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code ec;
    const auto path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(info.dli_fname, ec), ec);
    return ec ? std::string{} : path.string();
}

kurvex::com::Status update(kurvex::com::Direction direction) noexcept
{
    try {
        return kurvex::com::updateRegistry(direction, kurvex::com::registryPath(), libraryPath());
    } catch (...) {
        return kurvex::com::status::registerClass;
    }
}

}  // namespace

#define KURVEX_EXPORT extern "C" __attribute__((visibility("default")))

KURVEX_EXPORT kurvex::com::Status DllRegisterServer()
{
    return update(kurvex::com::Direction::Register);
}

KURVEX_EXPORT kurvex::com::Status DllUnregisterServer()
{
    return update(kurvex::com::Direction::Unregister);
}

KURVEX_EXPORT kurvex::com::Status DllGetClassObject(const kurvex::com::Guid* clsid,
                                                    const kurvex::com::Guid* iid, void** out)
{
    return kurvex::com::getClassObject(clsid, iid, out);
}

KURVEX_EXPORT kurvex::com::Status DllCanUnloadNow()
{
    return kurvex::com::canUnloadNow();
}
