#include "registry_store.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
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

const char* const kNoPlace =
    "there is no place for the registration store: neither HOME nor XDG_CONFIG_HOME names an "
    "absolute folder (KURVEX_REGISTRY_DIR may name one)";

std::string because(const std::filesystem::path& file, const std::string& what, int code)
{
    return file.string() + ": " + what + ": " + std::strerror(code);
}

std::string linkToNothing(const std::filesystem::path& file)
{
    std::error_code ec;
    return file.string() + ": the registration store is a symbolic link to " +
           std::filesystem::read_symlink(file, ec).string() + ", which does not exist";
}

std::optional<RegistryStore> readStore(const std::filesystem::path& file, std::string& why)
{
    if (file.empty()) {
        why = kNoPlace;
        return std::nullopt;
    }
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        const int code = errno;
        std::error_code ec;
        if (code == ENOENT && std::filesystem::is_symlink(file, ec))
            why = linkToNothing(file);
        else if (code == ENOENT)
            return RegistryStore{};
        else
            why = because(file, "cannot read the registration store", code);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = file.string() + ": the registration store is not a plain file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        why = because(file, "cannot read the registration store", errno);
        return std::nullopt;
    }
    std::string parseError;
    auto store = RegistryStore::parse(text.str(), &parseError);
    if (!store)
        why = file.string() + ": " + parseError;
    return store;
}

// The file that saving replaces: the store itself, or the target of its symbolic link. A
// store that exists must be a writable plain file: one made read-only stays as it is.
bool writableTarget(const std::filesystem::path& file, std::filesystem::path& target,
                    std::string& why)
{
    if (file.empty()) {
        why = kNoPlace;
        return false;
    }
    std::error_code ec;
    target = file;
    if (std::filesystem::is_symlink(file, ec)) {
        target = std::filesystem::canonical(file, ec);
        if (ec) {
            why = linkToNothing(file);
            return false;
        }
    }
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return true;  // a new store
    if (!S_ISREG(st.st_mode)) {
        why = target.string() + ": the registration store is not a plain file";
        return false;
    }
    // Mode bits as well as access(): the superuser may write anything, but a store made
    // read-only was meant to stay as it is.
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
        why = target.string() + ": the registration store is read-only; it was left as it is";
        return false;
    }
    return true;
}

// Temporaries are named "<store>.tmp-<pid>"; one whose writer no longer runs is stale.
std::string temporaryName(const std::filesystem::path& target, long pid)
{
    return target.string() + ".tmp-" + std::to_string(pid);
}

void removeStaleTemporaries(const std::filesystem::path& target)
{
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end != digits && *end == '\0' && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
            errno == ESRCH)
            std::filesystem::remove(entry.path(), ec);
    }
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A file without a name in the target's folder where the system offers one, else a named one.
int openTemporary(const std::filesystem::path& target, const std::string& named, bool& unnamed)
{
    const int fd = ::open(target.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    unnamed = fd >= 0;
    if (unnamed)
        return fd;
    return ::open(named.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the written file its name at the last instant, then renames it over the target.
bool publish(int fd, bool unnamed, const std::string& named, const std::filesystem::path& target)
{
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        ::unlink(named.c_str());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
    }
    return ::rename(named.c_str(), target.c_str()) == 0;
}

bool writeStore(const RegistryStore& store, const std::filesystem::path& file, std::string& why)
{
    std::filesystem::path target;
    if (!writableTarget(file, target, why))
        return false;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        why = because(target.parent_path(), "cannot create the store's folder", ec.value());
        return false;
    }
    removeStaleTemporaries(target);
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const std::string named = temporaryName(target, ::getpid());
    bool unnamed = false;
    const int fd = openTemporary(target, named, unnamed);
    if (fd < 0) {
        why = because(target.parent_path(), "cannot write into the store's folder", errno);
        return false;
    }
    const bool written = writeAll(fd, store.serialize()) && ::fsync(fd) == 0 &&
                         ::fchmod(fd, mode) == 0 && publish(fd, unnamed, named, target);
    const int code = errno;
    ::close(fd);
    if (!written) {
        ::unlink(named.c_str());
        why = because(target, "cannot write the registration store", code);
    }
    return written;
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
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".config" / "kurvex" / "registry.ini";
    return {};
}

std::optional<RegistryStore> loadRegistry(const std::filesystem::path& file, std::string* error)
{
    std::string why;
    auto store = readStore(file, why);
    if (!store && error != nullptr)
        *error = why;
    return store;
}

bool saveRegistry(const RegistryStore& store, const std::filesystem::path& file, std::string* error)
{
    std::string why;
    const bool saved = writeStore(store, file, why);
    if (!saved && error != nullptr)
        *error = why;
    return saved;
}

std::string registryProblem(const std::filesystem::path& file)
{
    std::string why;
    if (!readStore(file, why))
        return why;
    std::filesystem::path target;
    if (!writableTarget(file, target, why))
        return why;
    return {};
}

}  // namespace kurvex::com
