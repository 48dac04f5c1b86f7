#include "registration.h"

#include "registry_store.h"
#include "type_library.h"
#include <kurvex/com/kurvex.h>

namespace kurvex::com {
namespace {

// The standard marshaller of dual interfaces described by a type library.
constexpr Guid kAutomationProxyStub = guidOf("00020424-0000-0000-C000-000000000046");

std::string versionText()
{
    const TypeLibraryInfo& lib = kurvexTypeLibrary();
    return std::to_string(lib.majorVersion) + "." + std::to_string(lib.minorVersion);
}

void addClass(std::vector<RegistryEntry>& out, const std::string& path)
{
    const ClassRegistration& cls = kurvexClassRegistration();
    const std::string key = "CLSID\\" + cls.clsid.toString();
    const std::string lib = kurvexTypeLibrary().libid.toString();
    out.push_back({key, "", cls.progId});
    out.push_back({key + "\\InprocServer32", "", path});
    out.push_back({key + "\\InprocServer32", "ThreadingModel", kurvexTypeLibrary().threadingModel});
    out.push_back({key + "\\ProgID", "", cls.progId});
    out.push_back({key + "\\Control", "", "", true});
    out.push_back({key + "\\MiscStatus", "", "0"});
    out.push_back({key + "\\MiscStatus\\1", "", std::to_string(cls.miscStatus)});
    out.push_back(
        {key + "\\ToolboxBitmap32", "", path + ", " + std::to_string(cls.toolboxBitmapResource)});
    out.push_back({key + "\\TypeLib", "", lib});
    out.push_back({key + "\\Version", "", versionText()});
    out.push_back({cls.progId, "", cls.progId});
    out.push_back({std::string(cls.progId) + "\\CLSID", "", cls.clsid.toString()});
}

void addTypeLibrary(std::vector<RegistryEntry>& out, const std::string& path)
{
    const TypeLibraryInfo& lib = kurvexTypeLibrary();
    const std::string key = "TypeLib\\" + lib.libid.toString() + "\\" + versionText();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    out.push_back({key, "", lib.help});
    out.push_back({key + "\\" + std::to_string(lib.registeredLocale) + "\\win32", "", path});
    out.push_back({key + "\\FLAGS", "", std::to_string(lib.flags)});
    out.push_back({key + "\\HELPDIR", "", folder.string()});
}

void addInterfaces(std::vector<RegistryEntry>& out)
{
    const TypeLibraryInfo& lib = kurvexTypeLibrary();
    for (std::uint32_t i = 0; i < lib.typeCount; ++i) {
        const TypeEntry& type = lib.types[i];
        if (type.kind == TypeKind::Class)
            continue;
        const std::string key = "Interface\\" + type.id.toString();
        out.push_back({key, "", type.name});
        out.push_back({key + "\\ProxyStubClsid", "", kAutomationProxyStub.toString()});
        out.push_back({key + "\\ProxyStubClsid32", "", kAutomationProxyStub.toString()});
        out.push_back({key + "\\TypeLib", "", lib.libid.toString()});
        out.push_back({key + "\\TypeLib", "Version", versionText()});
    }
}

bool apply(RegistryStore& store, Direction direction, const std::string& libraryPath)
{
    if (direction == Direction::Unregister) {
        for (const std::string& root : registrationRoots())
            store.removeTree(root);
        // The library's identifier key goes too once no version is left under it.
        const std::string libKey = "TypeLib\\" + kurvexTypeLibrary().libid.toString();
        bool versionsLeft = false;
        for (const auto& [key, values] : store.keys())
            versionsLeft = versionsLeft || (key.size() > libKey.size() &&
                                            key.compare(0, libKey.size() + 1, libKey + "\\") == 0);
        if (!versionsLeft)
            store.removeTree(libKey);
        return true;
    }
    for (const RegistryEntry& e : registrationEntries(libraryPath)) {
        const bool ok = e.keyOnly ? store.setKey(e.key) : store.setValue(e.key, e.name, e.value);
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

std::vector<RegistryEntry> registrationEntries(const std::string& libraryPath)
{
    std::vector<RegistryEntry> out;
    addClass(out, libraryPath);
    addTypeLibrary(out, libraryPath);
    addInterfaces(out);
    return out;
}

std::vector<std::string> registrationRoots()
{
    const TypeLibraryInfo& lib = kurvexTypeLibrary();
    const ClassRegistration& cls = kurvexClassRegistration();
    std::vector<std::string> roots = {"CLSID\\" + cls.clsid.toString(), cls.progId,
                                      "TypeLib\\" + lib.libid.toString() + "\\" + versionText()};
    for (std::uint32_t i = 0; i < lib.typeCount; ++i)
        if (lib.types[i].kind != TypeKind::Class)
            roots.push_back("Interface\\" + lib.types[i].id.toString());
    return roots;
}

Status updateRegistry(Direction direction, const std::filesystem::path& file,
                      const std::string& libraryPath, std::string* error)
{
    const bool registering = direction == Direction::Register;
    const Status failure = status::registerClass;
    if (registering && (libraryPath.empty() || libraryPath.front() != '/')) {
        if (error != nullptr)
            *error = "the library's path is not absolute: " + libraryPath;
        return failure;
    }
    auto store = loadRegistry(file, error);
    if (!store)
        return failure;
    if (!apply(*store, direction, libraryPath)) {
        if (error != nullptr)
            *error = "the library's path cannot be stored: " + libraryPath;
        return failure;
    }
    return saveRegistry(*store, file, error) ? status::ok : failure;
}

}  // namespace kurvex::com
