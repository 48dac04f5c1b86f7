#pragma once
// The per-user registration store: keys (paths with '\' between parts, matched without regard
// to case), each with named text values; the name "" is the key's default value. Kept as a
// plain text file that is replaced atomically, so a failed write leaves the old one intact.

#include <kurvex/text.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kurvex::com {

class RegistryStore {
public:
    using Values = std::map<std::string, std::string, kurvex::LessIgnoringCase>;
    using Keys = std::map<std::string, Values, kurvex::LessIgnoringCase>;

    // Keys and names may not hold line breaks, '[' or ']' (names: not '=' either).
    bool setKey(const std::string& key);
    bool setValue(const std::string& key, const std::string& name, const std::string& value);
    // Removes the key and every key below it; false when none existed.
    bool removeTree(const std::string& key);

    bool hasKey(const std::string& key) const { return keys_.count(key) != 0; }
    const std::string* value(const std::string& key, const std::string& name = "") const;
    const Keys& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    std::string serialize() const;
    // Null when the text is not a store; `error` says why and where.
    static std::optional<RegistryStore> parse(std::string_view text, std::string* error = nullptr);

private:
    Keys keys_;
};

// The store's file: $KURVEX_REGISTRY_DIR, else $XDG_CONFIG_HOME/kurvex, else
// $HOME/.config/kurvex; the file in it is registry.ini.
std::filesystem::path registryPath();

// A missing file is an empty store; an unreadable or malformed one is an error.
std::optional<RegistryStore> loadRegistry(const std::filesystem::path& file,
                                          std::string* error = nullptr);
// Writes a sibling temporary file, flushes it and renames it over `file`.
bool saveRegistry(const RegistryStore& store, const std::filesystem::path& file,
                  std::string* error = nullptr);

}  // namespace kurvex::com
