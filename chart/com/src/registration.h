#pragma once
// The registration of an in-process control: the entries DllRegisterServer writes, and the
// one routine that writes or removes them.

#include <kurvex/com/status.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kurvex::com {

struct RegistryEntry {
    std::string key;
    std::string name;  // "" for the key's default value
    std::string value;
    bool keyOnly = false;  // a marker key without values
};

// Everything registration writes for a library at `libraryPath` (absolute).
std::vector<RegistryEntry> registrationEntries(const std::string& libraryPath);
// The keys that unregistration removes, with all below them.
std::vector<std::string> registrationRoots();

enum class Direction { Register, Unregister };

// Reads the store, applies every entry (or removes every root) and writes it back atomically.
// Any failure leaves the store file as it was and returns the failure.
Status updateRegistry(Direction direction, const std::filesystem::path& store,
                      const std::string& libraryPath, std::string* error = nullptr);

}  // namespace kurvex::com
