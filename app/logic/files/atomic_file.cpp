#include <logic/files/atomic_file.h>

#include <logic/text/translate.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace titrava {
namespace {

namespace fs = std::filesystem;

std::atomic<BeforeReplaceHook> beforeReplace{nullptr};
std::atomic<unsigned> temporaryCount{0};

// A temporary's name is short whatever the target's, so that a name of 255 bytes still works;
// the writer's process id in it tells a stale one from one being written.
constexpr std::string_view kTemporaryPrefix = ".titrava-";
constexpr std::string_view kTemporarySuffix = ".tmp";

Failure failure(const fs::path& target, std::string_view why)
{
    return fail(fillText(translate("Files", "Cannot write %1: %2"), {target.string(), why}));
}

std::string reasonOf(int error)
{
    if (error == ENOSPC)
        return translate("Files", "the disk is full");
    return std::strerror(error);
}

// The errno of the first failure, 0 when every byte went.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A folder of a process's open files (/dev/fd, /proc/self/fd): its entries are links to what
// the descriptors hold, which may be a plain file that must not be replaced.
bool isDescriptorFolder(const fs::path& folder)
{
    std::error_code ec;
    const std::string real = fs::canonical(folder, ec).string();
    if (ec || real.rfind("/proc/", 0) != 0)
        return false;
    return real.size() > 3 && real.compare(real.size() - 3, 3, "/fd") == 0;
}

enum class Way { Replace, Into, AppendInto };

struct Destination {
    fs::path file;  // the links followed
    Way way = Way::Replace;
};

Result<Destination> resolve(const fs::path& target)
{
    fs::path file = target;
    for (int hops = 0; hops < 40; ++hops) {
        const fs::path folder = folderOf(file);
        if (isDescriptorFolder(folder))
            return Destination{file, Way::AppendInto};
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return Destination{file, Way::Replace};
            return failure(target, reasonOf(errno));
        }
        if (!S_ISLNK(st.st_mode))
            return Destination{file, S_ISREG(st.st_mode) ? Way::Replace : Way::Into};
        std::error_code ec;
        const fs::path link = fs::read_symlink(file, ec);
        if (ec)
            return failure(target, ec.message());
        file = link.is_absolute() ? link : folder / link;
    }
    return failure(target, std::strerror(ELOOP));
}

Result<void> writeInto(const fs::path& target, int fd, std::string_view bytes)
{
    if (const int error = writeAll(fd, bytes); error != 0)
        return failure(target, reasonOf(error));
    return {};
}

Result<void> writeStandardOutput(std::string_view bytes)
{
    // What was printed before comes first.
    std::cout.flush();
    std::fflush(stdout);
    return writeInto("-", STDOUT_FILENO, bytes);
}

Result<void> writeIntoFile(const fs::path& target, const Destination& to, std::string_view bytes)
{
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (to.way == Way::AppendInto ? O_APPEND : 0);
    const int fd = ::open(to.file.c_str(), flags);
    if (fd < 0)
        return failure(target, reasonOf(errno));
    Result<void> written = writeInto(target, fd, bytes);
    if (::close(fd) != 0 && written && errno != EINTR)
        return failure(target, reasonOf(errno));
    return written;
}

std::optional<long> writerOf(std::string_view name)
{
    if (name.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size() ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix)
        return std::nullopt;
    const std::string digits(name.substr(kTemporaryPrefix.size()));
    char* end = nullptr;
    const long pid = std::strtol(digits.c_str(), &end, 10);
    if (end == digits.c_str() || *end != '-' || pid <= 0)
        return std::nullopt;
    return pid;
}

// Removes what writers that no longer run left in the folder: a signal between naming the
// temporary and renaming it, which nothing catches, leaves one.
void removeStaleTemporaries(const fs::path& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<long> pid = writerOf(entry->d_name);
        if (pid && *pid != ::getpid() && ::kill(static_cast<pid_t>(*pid), 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

fs::path namedTemporary(const fs::path& folder)
{
    return folder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                     std::to_string(temporaryCount++) + std::string(kTemporarySuffix));
}

// The open temporary; `named` stays empty while it has no name.
struct Temporary {
    int fd = -1;
    fs::path named;
};

Temporary openTemporary(const fs::path& folder, mode_t mode)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0)
        return {fd, {}};
    // A file system without unnamed files.
    fs::path named = namedTemporary(folder);
    return {::open(named.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode), named};
}

// Gives an unnamed temporary its short name at the last moment.
int name(Temporary& temporary, const fs::path& folder)
{
    if (!temporary.named.empty())
        return 0;
    const fs::path named = namedTemporary(folder);
    const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
        ::linkat(temporary.fd, "", AT_FDCWD, named.c_str(), AT_EMPTY_PATH) != 0)
        return errno;
    temporary.named = named;
    return 0;
}

// Names the temporary and renames it over the target with signals held back, so that an
// interrupt or a terminate lands after the rename; only a kill can still leave it behind.
int publish(Temporary& temporary, const fs::path& folder, const fs::path& file)
{
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    int error = name(temporary, folder);
    if (error == 0) {
        if (const BeforeReplaceHook hook = beforeReplace.load())
            hook(temporary.named);
        if (::rename(temporary.named.c_str(), file.c_str()) != 0)
            error = errno;
        else
            temporary.named.clear();
    }
    if (!temporary.named.empty())
        ::unlink(temporary.named.c_str());
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return error;
}

// Keeps the owner where the writer may set it, the group where it may set that alone.
void keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Another's file that the writer may write becomes the writer's, as with any save.
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // The temporary is the writer's own: it can always set its mode.
    }
}

// A temporary holding every byte of a file about to be replaced.
struct Prepared {
    fs::path target, folder, file;
    Temporary temporary;
};

void discard(Prepared& p)
{
    if (p.temporary.fd >= 0)
        ::close(p.temporary.fd);
    if (!p.temporary.named.empty())
        ::unlink(p.temporary.named.c_str());
    p.temporary = {};
}

Result<Prepared> prepare(const fs::path& target, const fs::path& file, std::string_view bytes)
{
    Prepared p{target, folderOf(file), file, {}};
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES)
            return failure(target,
                           translate("Files", "you may not write it; it was left as it is"));
        return failure(target, reasonOf(errno));
    }
    removeStaleTemporaries(p.folder);
    // A new file gets the usual mode less the user's mask; a replaced one its own.
    p.temporary = openTemporary(p.folder, exists ? 0600 : 0666);
    if (p.temporary.fd < 0)
        return failure(target, reasonOf(errno));
    if (exists)
        keepOwnerAndMode(p.temporary.fd, old);
    int error = writeAll(p.temporary.fd, bytes);
    if (error == 0 && ::fsync(p.temporary.fd) != 0)
        error = errno;
    if (error != 0) {
        discard(p);
        return failure(target, reasonOf(error));
    }
    return p;
}

Result<void> commit(Prepared& p)
{
    int error = publish(p.temporary, p.folder, p.file);
    if (::close(p.temporary.fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    p.temporary.fd = -1;
    discard(p);
    if (error != 0)
        return failure(p.target, reasonOf(error));
    return {};
}

Result<void> replace(const fs::path& target, const fs::path& file, std::string_view bytes)
{
    Result<Prepared> prepared = prepare(target, file, bytes);
    if (!prepared)
        return prepared.failure();
    return commit(*prepared);
}

}  // namespace

Result<void> writeFileAtomically(const fs::path& target, std::string_view bytes)
{
    if (target == "-")
        return writeStandardOutput(bytes);
    if (target.filename().empty())
        return failure(target, translate("Files", "no file name"));
    const Result<Destination> to = resolve(target);
    if (!to)
        return to.failure();
    if (to->way == Way::Replace)
        return replace(target, to->file, bytes);
    return writeIntoFile(target, *to, bytes);
}

Result<void> writeFilesAtomically(std::span<const FileBytes> files)
{
    // Every file replaced holds its bytes in a temporary before the first is renamed; what
    // is written into (standard output, a device) cannot be taken back, so it comes last.
    std::vector<Prepared> prepared;
    std::vector<const FileBytes*> into;
    const auto dropAll = [&prepared] {
        for (Prepared& p : prepared)
            discard(p);
    };
    for (const FileBytes& f : files) {
        const Result<Destination> to =
            f.target == "-" ? Result<Destination>(Destination{f.target, Way::Into})
            : f.target.filename().empty()
                ? Result<Destination>(failure(f.target, translate("Files", "no file name")))
                : resolve(f.target);
        if (!to) {
            dropAll();
            return to.failure();
        }
        if (to->way != Way::Replace) {
            into.push_back(&f);
            continue;
        }
        Result<Prepared> p = prepare(f.target, to->file, f.bytes);
        if (!p) {
            dropAll();
            return p.failure();
        }
        prepared.push_back(*std::move(p));
    }
    for (Prepared& p : prepared)
        if (Result<void> done = commit(p); !done) {
            dropAll();
            return done;
        }
    for (const FileBytes* f : into)
        if (Result<void> done = writeFileAtomically(f->target, f->bytes); !done)
            return done;
    return {};
}

Result<void> writeOwnFile(const fs::path& target, std::string_view bytes)
{
    if (target.filename().empty() || target == "-")
        return failure(target, translate("Files", "no file name"));
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            return failure(target, std::strerror(EISDIR));
        // The entry goes, never what it names: replace() would take a linked file's mode.
        if (::unlink(target.c_str()) != 0)
            return failure(target, reasonOf(errno));
    }
    // A link made after this is replaced by the rename, not written through.
    return replace(target, target, bytes);
}

void setBeforeReplaceHook(BeforeReplaceHook hook)
{
    beforeReplace = hook;
}

}  // namespace titrava
