#include <logic/files/atomic_file.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <sched.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace titrava {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Only the target is left in the folder: no temporary file stays behind.
std::size_t filesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("titrava-atomic-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOne)
{
    const fs::path target = folder_ / "period-4-melting-point.csv";
    EXPECT_TRUE(writeFileAtomically(target, "first\r\n").ok());
    EXPECT_EQ(readAll(target), "first\r\n");
    EXPECT_TRUE(writeFileAtomically(target, "second").ok());
    EXPECT_EQ(readAll(target), "second");
    EXPECT_EQ(filesIn(folder_), 1u);
}

TEST_F(AtomicFile, AMissingFolderIsReportedByName)
{
    const fs::path target = folder_ / "absent" / "out.csv";
    const auto written = writeFileAtomically(target, "x");
    ASSERT_FALSE(written.ok());
    const std::string& error = written.failure().message;
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// A cache is the program's own: whatever stands in its place, it is written as a regular file
// of its own, the file a link names and a FIFO's reader left alone, and nothing blocks.
TEST_F(AtomicFile, AnOwnFileIsNeverWrittenThroughALinkOrIntoAFifo)
{
    const fs::path notes = folder_ / "notes.txt";
    std::ofstream(notes) << "my notes";
    const fs::path viaLink = folder_ / "linked-cache";
    fs::create_symlink(notes, viaLink);
    const fs::path dangling = folder_ / "dangling-cache";
    fs::create_symlink(folder_ / "made-by-link", dangling);
    const fs::path fifo = folder_ / "fifo-cache";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path plain = folder_ / "plain-cache";
    std::ofstream(plain) << "old";
    for (const fs::path& cache : {viaLink, dangling, fifo, plain, folder_ / "new-cache"}) {
        const auto written = writeOwnFile(cache, "cache bytes");
        ASSERT_TRUE(written.ok()) << cache << ": " << written.failure().message;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache))) << cache;
        EXPECT_EQ(readAll(cache), "cache bytes") << cache;
    }
    EXPECT_EQ(readAll(notes), "my notes");
    EXPECT_FALSE(fs::exists(folder_ / "made-by-link"));

    fs::create_directory(folder_ / "folder-cache");
    const auto refused = writeOwnFile(folder_ / "folder-cache", "x");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.failure().message.find("folder-cache"), std::string::npos);
}

// Runs `check` in a child with its own mount namespace, where `mountOptions` puts a small
// tmpfs on the folder after `before` filled it. Root ignores permission bits, so a read-only
// mount is the only way to refuse it a write. Returns false when mounting is not allowed.
bool inPrivateMount(const fs::path& folder, const char* mountOptions, unsigned long flags,
                    const std::function<void()>& before, const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, mountOptions) != 0)
            _exit(77);
        before();
        if (flags != 0 &&
            mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | flags, mountOptions) != 0)
            _exit(77);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return true;
}

const std::string kOld = "Point,Value\r\n1,1811\r\n";

TEST_F(AtomicFile, AReadOnlyFolderKeepsTheOldFileByteForByte)
{
    const fs::path target = folder_ / "out.csv";
    const bool mounted = inPrivateMount(
        folder_, "size=1m", MS_RDONLY, [&] { std::ofstream(target, std::ios::binary) << kOld; },
        [&] {
            const auto written = writeFileAtomically(target, "new contents");
            return !written &&
                   written.failure().message.find("Read-only file system") != std::string::npos &&
                   readAll(target) == kOld && filesIn(folder_) == 1;
        });
    if (!mounted)
        GTEST_SKIP() << "mounting a private tmpfs is not allowed here";
}

TEST_F(AtomicFile, AFullDiskKeepsTheOldFileAndLeavesNoTemporary)
{
    const fs::path target = folder_ / "out.csv";
    const bool mounted = inPrivateMount(
        folder_, "size=64k", 0, [&] { std::ofstream(target, std::ios::binary) << kOld; },
        [&] {
            const auto written = writeFileAtomically(target, std::string(256 * 1024, 'x'));
            return !written &&
                   written.failure().message.find("the disk is full") != std::string::npos &&
                   readAll(target) == kOld && filesIn(folder_) == 1;
        });
    if (!mounted)
        GTEST_SKIP() << "mounting a private tmpfs is not allowed here";
}

// Several files at once: one that cannot be written leaves the others as they were, with no
// temporary of theirs behind; when all can, all are written.
TEST_F(AtomicFile, SeveralFilesAreWrittenAllOrNone)
{
    const fs::path kept = folder_ / "curve.csv";
    std::ofstream(kept, std::ios::binary) << kOld;
    const fs::path nowhere = folder_ / "missing" / "curve.png";
    for (const auto& order : {std::vector<fs::path>{kept, nowhere}, {nowhere, kept}}) {
        const std::vector<FileBytes> files = {{order[0], "new"}, {order[1], "new"}};
        const auto written = writeFilesAtomically(files);
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.failure().message.find(nowhere.string()), std::string::npos)
            << written.failure().message;
        EXPECT_EQ(readAll(kept), kOld);
        EXPECT_EQ(filesIn(folder_), 1u);
    }
    const fs::path image = folder_ / "curve.svg";
    const std::vector<FileBytes> files = {{kept, "csv"}, {image, "svg"}};
    ASSERT_TRUE(writeFilesAtomically(files).ok());
    EXPECT_EQ(readAll(kept), "csv");
    EXPECT_EQ(readAll(image), "svg");
    EXPECT_EQ(filesIn(folder_), 2u);
}

// What a child process found wrong, one line each; it cannot use the test's own assertions.
class Checks {
public:
    void expect(bool holds, const std::string& what)
    {
        if (!holds)
            failures_ += what + "\n";
    }
    const std::string& failures() const { return failures_; }

private:
    std::string failures_;
};

constexpr uid_t kNobody = 65534;

// Runs `body` in a child, as an ordinary user when the test runs as root: root may write a
// read-only file, so that a writer that forgets to ask would pass. The child's findings come
// back through a pipe.
std::string asOrdinaryUser(const std::function<void(Checks&)>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Checks checks;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 ||
                               setuid(kNobody) != 0 || geteuid() == 0))
            checks.expect(false, "cannot become an ordinary user");
        else
            body(checks);
        const std::string& found = checks.failures();
        if (write(channel[1], found.data(), found.size()) < 0)
            _exit(2);
        _exit(found.empty() ? 0 : 1);
    }
    close(channel[1]);
    std::string found;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        found += "the child died by signal " + std::to_string(WTERMSIG(status)) + "\n";
    else if (WEXITSTATUS(status) != 0 && found.empty())
        found = "the child ended with status " + std::to_string(WEXITSTATUS(status)) + "\n";
    return found;
}

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

mode_t modeOf(const fs::path& file)
{
    struct stat st {};
    return stat(file.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Only the names given are in the folder: no temporary stayed behind.
bool holdsOnly(const fs::path& folder, std::set<std::string> names)
{
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.insert(entry.path().filename().string());
    return found == names;
}

void put(const fs::path& file, const std::string& bytes, mode_t mode)
{
    std::ofstream(file, std::ios::binary) << bytes;
    chmod(file.c_str(), mode);
}

const std::string kNew = "Point,Value\r\n1,1538\r\n";

struct WriterCase {
    const char* name;
    // Makes what the case needs in the folder, writes and checks, as an ordinary user.
    std::function<void(const fs::path& folder, Checks&)> run;
};

const WriterCase kWriterCases[] = {
    {"a link is written through and stays a link",
     [](const fs::path& folder, Checks& c) {
         fs::create_directory(folder / "real");
         put(folder / "real" / "data.csv", kOld, 0640);
         fs::create_symlink("real/data.csv", folder / "link.csv");
         const auto written = writeFileAtomically(folder / "link.csv", kNew);
         c.expect(written.ok(), "not written");
         c.expect(fs::is_symlink(folder / "link.csv") &&
                      fs::read_symlink(folder / "link.csv") == "real/data.csv",
                  "the link was replaced");
         c.expect(readAll(folder / "real" / "data.csv") == kNew, "the linked file is unchanged");
         c.expect((modeOf(folder / "real" / "data.csv") & 07777) == 0640, "the mode changed");
         c.expect(holdsOnly(folder / "real", {"data.csv"}), "a temporary beside the file");
     }},
    {"a link to nothing makes the file it names",
     [](const fs::path& folder, Checks& c) {
         fs::create_directory(folder / "real");
         fs::create_symlink("real/new.csv", folder / "link.csv");
         c.expect(writeFileAtomically(folder / "link.csv", kNew).ok(), "not written");
         c.expect(fs::is_symlink(folder / "link.csv"), "the link was replaced");
         c.expect(readAll(folder / "real" / "new.csv") == kNew, "the named file was not made");
     }},
    {"a device is written into and stays one",
     [](const fs::path&, Checks& c) {
         c.expect(writeFileAtomically("/dev/null", kNew).ok(), "not written");
         c.expect(S_ISCHR(modeOf("/dev/null")), "/dev/null is no device any more");
     }},
    {"a full disk is reported",
     [](const fs::path&, Checks& c) {
         const auto written = writeFileAtomically("/dev/full", kNew);
         c.expect(!written && contains(written.failure().message, "/dev/full: the disk is full"),
                  written ? "no failure" : written.failure().message);
         c.expect(S_ISCHR(modeOf("/dev/full")), "/dev/full is no device any more");
     }},
    {"a FIFO is written into and stays one",
     [](const fs::path& folder, Checks& c) {
         const fs::path fifo = folder / "pipe";
         mkfifo(fifo.c_str(), 0600);
         // The reader is there first, so that the writer does not wait for one.
         const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
         c.expect(writeFileAtomically(fifo, kNew).ok(), "not written");
         std::string got(kNew.size() + 1, '\0');
         got.resize(
             static_cast<std::size_t>(std::max<ssize_t>(read(reader, got.data(), got.size()), 0)));
         close(reader);
         c.expect(got == kNew, "the reader got \"" + got + "\"");
         c.expect(S_ISFIFO(modeOf(fifo)), "the FIFO was replaced");
     }},
    {"- is standard output, after what was printed before",
     [](const fs::path& folder, Checks& c) {
         const fs::path out = folder / "out.txt";
         const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         dup2(fd, STDOUT_FILENO);
         std::cout << "Equivalence point\n";
         c.expect(writeFileAtomically("-", kNew).ok(), "not written");
         c.expect(readAll(out) == "Equivalence point\n" + kNew,
                  "standard output got " + readAll(out));
         c.expect(holdsOnly(folder, {"out.txt"}), "a file named -");
     }},
    {"/dev/stdout into a plain file is written into, not replaced",
     [](const fs::path& folder, Checks& c) {
         const fs::path out = folder / "out.txt";
         const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         dup2(fd, STDOUT_FILENO);
         std::cout << "Equivalence point\n" << std::flush;
         struct stat before {
         }, after{};
         stat(out.c_str(), &before);
         c.expect(writeFileAtomically("/dev/stdout", kNew).ok(), "not written");
         stat(out.c_str(), &after);
         c.expect(after.st_ino == before.st_ino, "the file behind standard output was replaced");
         c.expect(readAll(out) == "Equivalence point\n" + kNew, "the file holds " + readAll(out));
     }},
    {"a file of mode 0600 keeps it",
     [](const fs::path& folder, Checks& c) {
         put(folder / "out.csv", kOld, 0600);
         c.expect(writeFileAtomically(folder / "out.csv", kNew).ok(), "not written");
         c.expect((modeOf(folder / "out.csv") & 07777) == 0600, "the mode changed");
         c.expect(readAll(folder / "out.csv") == kNew, "not replaced");
     }},
    {"a new file takes the usual mode less the user's mask",
     [](const fs::path& folder, Checks& c) {
         umask(027);
         c.expect(writeFileAtomically(folder / "out.csv", kNew).ok(), "not written");
         c.expect((modeOf(folder / "out.csv") & 07777) == 0640, "not 0640");
     }},
    {"a read-only file is refused and left as it is",
     [](const fs::path& folder, Checks& c) {
         put(folder / "out.csv", kOld, 0444);
         const auto written = writeFileAtomically(folder / "out.csv", kNew);
         c.expect(!written && contains(written.failure().message, "you may not write it"),
                  written ? "no failure" : written.failure().message);
         c.expect(readAll(folder / "out.csv") == kOld, "the file was changed");
         c.expect((modeOf(folder / "out.csv") & 07777) == 0444, "its mode changed");
     }},
    {"a folder that cannot be written keeps its file",
     [](const fs::path& folder, Checks& c) {
         fs::create_directory(folder / "closed");
         put(folder / "closed" / "out.csv", kOld, 0644);
         chmod((folder / "closed").c_str(), 0555);
         const auto written = writeFileAtomically(folder / "closed" / "out.csv", kNew);
         c.expect(!written && contains(written.failure().message, "Permission denied"),
                  written ? "no failure" : written.failure().message);
         c.expect(readAll(folder / "closed" / "out.csv") == kOld, "the file was changed");
         chmod((folder / "closed").c_str(), 0755);
     }},
    {"names of 241 to 255 bytes",
     [](const fs::path& folder, Checks& c) {
         for (std::size_t length : {241u, 250u, 255u}) {
             const std::string name = std::string(length - 4, 'n') + ".csv";
             const auto written = writeFileAtomically(folder / name, kNew);
             c.expect(written.ok(), written ? "" : written.failure().message);
             c.expect(readAll(folder / name) == kNew, "not written at " + std::to_string(length));
             fs::remove(folder / name);
         }
         c.expect(holdsOnly(folder, {}), "a temporary stayed");
     }},
    {"a name that is not UTF-8 keeps its bytes",
     [](const fs::path& folder, Checks& c) {
         const std::string name = "Eisen-\xE4\xF6\xFF.csv";  // Latin-1
         c.expect(writeFileAtomically(folder / name, kNew).ok(), "not written");
         c.expect(holdsOnly(folder, {name}), "the name changed");
     }},
};

TEST_F(AtomicFile, WritesEachKindOfTargetAsAnOrdinaryUser)
{
    chmod(folder_.c_str(), 0777);
    for (const WriterCase& writerCase : kWriterCases) {
        const fs::path folder = folder_ / "case";
        fs::create_directory(folder);
        chmod(folder.c_str(), 0777);
        EXPECT_EQ(asOrdinaryUser([&](Checks& c) { writerCase.run(folder, c); }), "")
            << writerCase.name;
        fs::remove_all(folder);
    }
}

// Root may give a replaced file back to its owner.
TEST_F(AtomicFile, RootKeepsTheOwnerAndMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const fs::path target = folder_ / "theirs.csv";
    put(target, kOld, 0640);
    ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(writeFileAtomically(target, kNew).ok());
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readAll(target), kNew);
}

// A child writes with a hook that sends `signal` to itself at the last moment before the
// rename; returns how it ended.
int writeDying(const fs::path& target, int signal)
{
    static int sent = 0;
    sent = signal;
    const pid_t child = fork();
    if (child == 0) {
        setBeforeReplaceHook([](const fs::path&) { raise(sent); });
        const auto written = writeFileAtomically(target, kNew);
        _exit(written ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(AtomicFile, AKillAtTheRenameLeavesATemporaryThatTheNextWriteRemoves)
{
    const fs::path target = folder_ / "out.csv";
    put(target, kOld, 0644);
    // A live writer's temporary (process 1 always runs) is not touched.
    const std::string live = ".titrava-1-7.tmp";
    put(folder_ / live, "half", 0600);
    const int status = writeDying(target, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(readAll(target), kOld);
    EXPECT_EQ(filesIn(folder_), 3u) << "the dead writer's temporary is there";
    ASSERT_TRUE(writeFileAtomically(target, "second").ok());
    EXPECT_EQ(readAll(target), "second");
    EXPECT_TRUE(holdsOnly(folder_, {"out.csv", live}));
}

// An interrupt or a terminate arrives once the rename is done: the file is whole, nothing stays.
TEST_F(AtomicFile, ATerminateAtTheRenameWaitsForIt)
{
    const fs::path target = folder_ / "out.csv";
    put(target, kOld, 0644);
    for (const int signal : {SIGTERM, SIGINT}) {
        const int status = writeDying(target, signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(readAll(target), kNew);
        EXPECT_TRUE(holdsOnly(folder_, {"out.csv"}));
        put(target, kOld, 0644);
    }
}

}  // namespace
}  // namespace titrava
