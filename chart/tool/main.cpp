// kurvexreg register|unregister|info <library file>
#include "registry_store.h"
#include "type_printer.h"
#include <kurvex/com/kurvex.h>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace kurvex::com;

constexpr const char* kUsage =
    "usage: kurvexreg register <library>     register a Kurvex library file for this user\n"
    "       kurvexreg unregister <library>   remove its registration\n"
    "       kurvexreg info <library>         print its type information\n"
    "       kurvexreg --version              print its version\n"
    "       kurvexreg --help, -h             print this help\n"
    "The registration store is $KURVEX_REGISTRY_DIR/registry.ini, else\n"
    "$XDG_CONFIG_HOME/kurvex/registry.ini, else $HOME/.config/kurvex/registry.ini; with none\n"
    "of these set to an absolute folder, kurvexreg refuses to register.\n";

std::string statusText(Status s)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(s));
    return text;
}

void* load(const std::string& file)
{
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(file, ec);  // never a search path
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        std::cerr << "kurvexreg: no such library file: " << file << "\n";
        return nullptr;
    }
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        std::cerr << "kurvexreg: cannot load " << path.string() << ": " << dlerror() << "\n";
    return lib;
}

template <typename Fn>
Fn entryPoint(void* lib, const char* name)
{
    auto fn = reinterpret_cast<Fn>(dlsym(lib, name));
    if (fn == nullptr)
        std::cerr << "kurvexreg: the library has no entry point " << name << "\n";
    return fn;
}

int registration(void* lib, bool doRegister, const std::string& file)
{
    const char* name = doRegister ? entry::registerServer : entry::unregisterServer;
    auto fn = entryPoint<KurvexRegisterServerFn>(lib, name);
    if (fn == nullptr)
        return 1;
    const Status s = fn();
    const std::filesystem::path store = registryPath();
    if (failed(s)) {
        // The library returns a status only: the store is looked at again for the cause.
        const std::string problem = registryProblem(store);
        std::cerr << "kurvexreg: " << name << " failed with " << statusText(s) << ": "
                  << (problem.empty()
                          ? "the registration store " + store.string() + " could not be updated"
                          : problem)
                  << "\n";
        return 1;
    }
    std::cout << (doRegister ? "registered " : "unregistered ") << file << " in " << store.string()
              << "\n";
    return 0;
}

int info(void* lib)
{
    auto getClassObject = entryPoint<KurvexGetClassObjectFn>(lib, entry::getClassObject);
    if (getClassObject == nullptr)
        return 1;
    Ref<ClassFactory> factory;
    Ref<Dispatch> control;
    Status s = getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid());
    if (succeeded(s))
        s = factory->createInstance(nullptr, Dispatch::iid, control.putVoid());
    const TypeLibraryInfo* typeLibrary = nullptr;
    if (succeeded(s))
        s = control->typeLibrary(&typeLibrary);
    if (failed(s)) {
        std::cerr << "kurvexreg: the library hands out no Kurvex control (" << statusText(s)
                  << ")\n";
        return 1;
    }
    kurvexreg::printTypeLibrary(std::cout, *typeLibrary);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 2 && command == "--version") {
        std::cout << "kurvexreg " << KURVEXREG_VERSION << "\n";
        return 0;
    }
    if (argc == 2 && (command == "--help" || command == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 3 || (command != "register" && command != "unregister" && command != "info")) {
        std::cerr << kUsage;
        return 2;
    }
    void* lib = load(argv[2]);
    if (lib == nullptr)
        return 1;
    // The library stays loaded until exit: objects it made may still be released late.
    if (command == "info")
        return info(lib);
    return registration(lib, command == "register", argv[2]);
}
