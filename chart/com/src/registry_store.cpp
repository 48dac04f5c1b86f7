#include "registry_store.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kurvex::com {
namespace {

bool validName(const std::string& text, bool isValueName)
{
    for (char c : text)
        if (c == '\n' || c == '\r' || c == '[' || c == ']' || (isValueName && c == '='))
            return false;
    return true;
}

bool validKey(const std::string& key)
{
    return !key.empty() && key.front() != '\\' && key.back() != '\\' && validName(key, false);
}

std::string escape(const std::string& value)
{
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

bool unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        if (text[i] == '\\')
            out += '\\';
        else if (text[i] == 'n')
            out += '\n';
        else if (text[i] == 'r')
            out += '\r';
        else
            return false;
    }
    return true;
}

bool isBelow(const std::string& key, const std::string& root)
{
    return key.size() > root.size() && key[root.size()] == '\\' &&
           equalIgnoringCase(std::string_view(key).substr(0, root.size()), root);
}

std::string fail(std::size_t line, const char* what)
{
    return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

bool RegistryStore::setKey(const std::string& key)
{
    if (!validKey(key))
        return false;
    keys_[key];
    return true;
}

bool RegistryStore::setValue(const std::string& key, const std::string& name,
                             const std::string& value)
{
    if (!validKey(key) || !validName(name, true) || name == "@")
        return false;
    keys_[key][name] = value;
    return true;
}

bool RegistryStore::removeTree(const std::string& key)
{
    bool removed = keys_.erase(key) != 0;
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (isBelow(it->first, key)) {
            it = keys_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

const std::string* RegistryStore::value(const std::string& key, const std::string& name) const
{
    const auto k = keys_.find(key);
    if (k == keys_.end())
        return nullptr;
    const auto v = k->second.find(name);
    return v == k->second.end() ? nullptr : &v->second;
}

std::string RegistryStore::serialize() const
{
    std::string out =
        "; Kurvex per-user component registry, format 1. Written by the library; do not edit.\n";
    for (const auto& [key, values] : keys_) {
        out += "\n[" + key + "]\n";
        for (const auto& [name, value] : values)
            out += (name.empty() ? "@" : name) + "=" + escape(value) + "\n";
    }
    return out;
}

std::optional<RegistryStore> RegistryStore::parse(std::string_view text, std::string* error)
{
    RegistryStore store;
    std::string key;
    std::size_t lineNumber = 0;
    std::string why;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || !store.setKey(std::string(line.substr(1, line.size() - 2)))) {
                why = fail(lineNumber, "malformed key");
                break;
            }
            key = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t eq = line.find('=');
        std::string name(line.substr(0, eq == std::string_view::npos ? 0 : eq)), value;
        if (key.empty() || eq == std::string_view::npos || name.empty()) {
            why = fail(lineNumber, "value outside a key or without '='");
            break;
        }
        if (name == "@")
            name.clear();
        if (!unescape(line.substr(eq + 1), value) || !store.setValue(key, name, value)) {
            why = fail(lineNumber, "malformed value");
            break;
        }
    }
    if (!why.empty()) {
        if (error != nullptr)
            *error = why;
        return std::nullopt;
    }
    return store;
}

std::filesystem::path registryPath()
{
    const char* overridden = std::getenv("KURVEX_REGISTRY_DIR");
    if (overridden != nullptr && *overridden != '\0')
        return std::filesystem::path(overridden) / "registry.ini";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/')
        return std::filesystem::path(config) / "kurvex" / "registry.ini";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "kurvex" /
           "registry.ini";
}

std::optional<RegistryStore> loadRegistry(const std::filesystem::path& file, std::string* error)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec)
        return RegistryStore{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr)
            *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    auto store = RegistryStore::parse(text.str(), &why);
    if (!store && error != nullptr)
        *error = file.string() + ": " + why;
    return store;
}

bool saveRegistry(const RegistryStore& store, const std::filesystem::path& file, std::string* error)
{
    auto report = [&](const std::string& what) {
        if (error != nullptr)
            *error = what + ": " + file.string();
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return report("cannot create the folder of");
    std::string temp = file.string() + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return report("cannot create a temporary file beside");
    const std::string text = store.serialize();
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0 && ::fchmod(fd, 0644) == 0;
    if (::close(fd) != 0 || !ok) {
        std::remove(temp.c_str());
        return report("cannot write");
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        std::remove(temp.c_str());
        return report("cannot replace");
    }
    return true;
}

}  // namespace kurvex::com
