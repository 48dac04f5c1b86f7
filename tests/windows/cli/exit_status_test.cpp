// The exit status of every mode when standard output fails (a full disk, a reader that went
// away) and when a file the program reads at start is a FIFO or device: run as built, as an
// ordinary user (the superuser is made one first), with a time limit so that a blocked
// program fails the test instead of hanging it. The user runs a copy of the program's folder
// in a temporary one, since the build may lie where only its owner may enter.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace titrava {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

constexpr uid_t kNobody = 65534;

struct Finished {
    int status = -1;  // exit status; -1 when killed or out of time
    std::string err;
};

// Said on stderr by the child when the program cannot be started at all.
constexpr char kCannotRun[] = "cannot run ";

// The program with stdout on `out` (closed in the caller's copy), stderr read back; as an
// ordinary user in `home`, with no display and the settings folders given.
Finished run(const std::string& program, const Args& args, int out, const fs::path& home)
{
    int errPipe[2];
    if (::pipe(errPipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        // No descriptor: standard output closed, as a shell's ">&-" leaves it.
        if (out < 0)
            ::close(STDOUT_FILENO);
        else
            ::dup2(out, STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        // As a shell would start it: the program must guard itself against a closed pipe.
        std::signal(SIGPIPE, SIG_DFL);
        if (::getuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(125);
        // The user cannot start it from here: said on stderr, status 126 as a shell gives.
        const auto cannotRun = [&program](int error, const std::string& what) {
            const std::string why =
                kCannotRun + program + ": " + what + std::strerror(error) + "\n";
            [[maybe_unused]] const auto told = ::write(STDERR_FILENO, why.data(), why.size());
            ::_exit(126);
        };
        if (::chdir(home.c_str()) != 0)
            cannotRun(errno, "cannot enter " + home.string() + ": ");
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("LANGUAGE");
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (home / "system").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        cannotRun(errno, "");
    }
    ::close(errPipe[1]);
    Finished finished;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        pollfd readable{errPipe[0], POLLIN, 0};
        if (::poll(&readable, 1, 200) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(errPipe[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            finished.err.append(buffer, static_cast<std::size_t>(n));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            finished.err += "[out of time]";
            break;
        }
    }
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && !finished.err.ends_with("[out of time]"))
        finished.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        finished.err += "[killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    return finished;
}

class ExitStatus : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = fs::temp_directory_path() / ("titrava-status-" + std::to_string(::getpid()));
        for (const char* folder : {"config/titrava", "system", "cache", "program"})
            fs::create_directories(home_ / folder);
        program_ = copyOfTheProgramFolder(home_ / "built");
        // An ordinary user must reach every file of the run.
        for (const auto& entry : fs::recursive_directory_iterator(home_))
            fs::permissions(entry.path(), fs::perms::all);
        fs::permissions(home_, fs::perms::all);

        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(null, 0);
        Finished probe = runTo({"--version"}, null);
        ::close(null);
        if (probe.status == 126 && probe.err.starts_with(kCannotRun)) {
            probe.err.pop_back();
            GTEST_SKIP() << "the program cannot be run as an ordinary user from "
                         << home_.parent_path() << " (" << probe.err
                         << "); give TMPDIR a folder that every user may enter and run from";
        }
    }
    void TearDown() override { fs::remove_all(home_); }

    Finished runTo(const Args& args, int out) { return run(program_, args, out, home_); }
    Finished runTo(const Args& args, int out, const std::string& program)
    {
        return run(program, args, out, home_);
    }
    // The program's folder as built, but for the other programs the build puts there: the
    // program, its libraries and its data files.
    static std::string copyOfTheProgramFolder(const fs::path& to)
    {
        const fs::path built = fs::path(PROGRAM).parent_path();
        const std::string name = fs::path(PROGRAM).filename().string();
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(built)) {
            const std::string file = entry.path().filename().string();
            const bool runnable =
                (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            const bool library = file.starts_with("lib") && file.ends_with(".so");
            if (entry.is_directory() || !runnable || library || file == name)
                fs::copy(entry.path(), to / file, fs::copy_options::recursive);
        }
        return (to / name).string();
    }
    // The program in a folder of its own, with the shipped files named; the copied program.
    std::string programWith(std::initializer_list<const char*> files)
    {
        const fs::path built = fs::path(program_).parent_path();
        const fs::path own = home_ / "program";
        fs::copy_file(program_, own / "titrava");
        for (const char* file : files)
            fs::copy_file(built / file, own / file);
        return (own / "titrava").string();
    }

    fs::path home_;
    std::string program_;
};

// One argument list per mode, each printing on standard output unless it writes files only.
struct ModeCase {
    const char* name;
    Args args;
    bool printsResults;
};

std::vector<ModeCase> modeCases(const fs::path& folder)
{
    return {
        {"help", {"--help"}, true},
        {"version", {"--version"}, true},
        {"molar mass", {"--molar-mass", "NaCl"}, true},
        {"balance", {"--balance", "H2 + O2 -> H2O"}, true},
        {"react", {"--react", "CaCO3 -> CaO + CO2", "--given", "CaCO3=25g"}, true},
        {"periodic table", {"--periodic-table", "--colour-by", "block"}, true},
        {"titration curve",
         {"--titration-curve", "acid", "--concentration", "0.1", "--volume", "25",
          "--titrant-concentration", "0.1"},
         true},
        {"titration result",
         {"--titration-result", "--titres", "20.0,20.0", "--titrant-concentration", "0.1",
          "--aliquot", "25", "--ratio", "1:1"},
         true},
        {"table csv", {"--table-csv", (folder / "table.csv").string()}, false},
        {"plot",
         {"--plot", "Melting point /K", "--element", "Fe", "--csv", (folder / "fe.csv").string()},
         false},
    };
}

TEST_F(ExitStatus, RunsAsAnOrdinaryUser)
{
    // Else the cases below could pass only because the superuser may do anything.
    int idPipe[2];
    ASSERT_EQ(::pipe(idPipe), 0);
    const Finished finished = run("/usr/bin/id", {"-u"}, idPipe[1], home_);
    ::close(idPipe[1]);
    char buffer[32] = {};
    ASSERT_GT(::read(idPipe[0], buffer, sizeof buffer - 1), 0);
    ::close(idPipe[0]);
    EXPECT_EQ(finished.status, 0);
    EXPECT_NE(std::string(buffer), "0\n");
}

TEST_F(ExitStatus, OfEveryModeWhenStandardOutputIsFull)
{
    for (const ModeCase& mode : modeCases(home_ / "cache")) {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(full, 0);
        const Finished finished = runTo(mode.args, full);
        ::close(full);
        if (mode.printsResults) {
            EXPECT_EQ(finished.status, 1) << mode.name << ": " << finished.err;
            EXPECT_NE(finished.err.find("titrava: the results could not be written to standard "
                                        "output: No space left on device\n"),
                      std::string::npos)
                << mode.name << ": " << finished.err;
        } else {
            EXPECT_EQ(finished.status, 0) << mode.name << ": " << finished.err;
        }
    }
}

TEST_F(ExitStatus, OfEveryModeWhenTheReaderHasGone)
{
    for (const ModeCase& mode : modeCases(home_ / "cache")) {
        if (!mode.printsResults)
            continue;
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        ::close(pipe[0]);
        const Finished finished = runTo(mode.args, pipe[1]);
        ::close(pipe[1]);
        EXPECT_EQ(finished.status, 1) << mode.name << ": " << finished.err;
        EXPECT_NE(finished.err.find("standard output: Broken pipe\n"), std::string::npos)
            << mode.name << ": " << finished.err;
    }
}

// A closed standard output is said as such, and no file the mode opens takes its place; a mode
// that writes files only does not need it.
TEST_F(ExitStatus, OfEveryModeWhenStandardOutputIsClosed)
{
    for (const ModeCase& mode : modeCases(home_ / "cache")) {
        const Finished finished = runTo(mode.args, -1);
        if (mode.printsResults) {
            EXPECT_EQ(finished.status, 1) << mode.name << ": " << finished.err;
            EXPECT_NE(finished.err.find("titrava: the results could not be written to standard "
                                        "output: it is closed\n"),
                      std::string::npos)
                << mode.name << ": " << finished.err;
        } else {
            EXPECT_EQ(finished.status, 0) << mode.name << ": " << finished.err;
        }
    }
}

// What the program reads at start may be a FIFO or a device in a file's place: each is told
// and passed over, or refused, at once.
TEST_F(ExitStatus, SpecialFilesInPlaceOfTheFilesItReads)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);

    const fs::path settings = home_ / "config/titrava/titrava.conf";
    ASSERT_EQ(::mkfifo(settings.c_str(), 0666), 0);
    Finished finished = runTo({"--molar-mass", "NaCl"}, null);
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_NE(finished.err.find("titrava: warning: The settings file " + settings.string() +
                                " is not a regular file"),
              std::string::npos)
        << finished.err;
    fs::remove(settings);
    fs::create_symlink("/dev/zero", settings);
    finished = runTo({"--version"}, null);
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_NE(finished.err.find("is not a regular file"), std::string::npos) << finished.err;
    fs::remove(settings);

    // A damaged file is told, and kept as it was rather than rewritten.
    const std::string damaged = "[Options\nShow Tips at Startup=0\n";
    std::ofstream(settings) << damaged;
    finished = runTo({"--version"}, null);
    EXPECT_NE(finished.err.find("is damaged and cannot be read"), std::string::npos)
        << finished.err;
    std::ifstream kept(settings);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    fs::remove(settings);

    // A school's convention that is a FIFO is a warning; the others still load.
    fs::create_directories(home_ / "system/titrava/conventions");
    const fs::path convention = home_ / "system/titrava/conventions/school.convention";
    ASSERT_EQ(::mkfifo(convention.c_str(), 0666), 0);
    fs::permissions(home_ / "system", fs::perms::all, fs::perm_options::add);
    finished = runTo({"--molar-mass", "--convention", "iupac", "NaCl"}, null);
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_NE(finished.err.find("school.convention"), std::string::npos) << finished.err;
    ::close(null);
}

TEST_F(ExitStatus, SpecialFilesBesideTheProgram)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    const std::string program = programWith({});
    const fs::path own = home_ / "program";
    ASSERT_EQ(::mkfifo((own / "elements.dat").c_str(), 0666), 0);
    Finished finished = runTo({"--molar-mass", "NaCl"}, null, program);
    EXPECT_EQ(finished.status, 1) << finished.err;
    EXPECT_NE(finished.err.find("elements.dat"), std::string::npos) << finished.err;
    fs::remove(own / "elements.dat");
    fs::copy_file(fs::path(program_).parent_path() / "elements.dat", own / "elements.dat");

    // Without its chart library, or with a FIFO in its place, no image is written.
    const fs::path image = home_ / "cache/fe.svg";
    const Args plot{"--plot", "Melting point /K", "--element", "Fe", "--svg", image.string()};
    finished = runTo(plot, null, program);
    EXPECT_EQ(finished.status, 1) << finished.err;
    EXPECT_NE(finished.err.find("libKurvex.so could not be loaded"), std::string::npos)
        << finished.err;
    EXPECT_FALSE(fs::exists(image));
    ASSERT_EQ(::mkfifo((own / "libKurvex.so").c_str(), 0666), 0);
    const fs::path curve = home_ / "cache/curve.png";
    finished = runTo({"--titration-curve", "acid", "--concentration", "0.1", "--volume", "25",
                      "--titrant-concentration", "0.1", "--png", curve.string()},
                     null, program);
    EXPECT_EQ(finished.status, 1) << finished.err;
    EXPECT_NE(finished.err.find("libKurvex.so is not a regular file"), std::string::npos)
        << finished.err;
    EXPECT_FALSE(fs::exists(curve));
    ::close(null);
}

// The module of SVG pictures, missing or a FIFO: told on the terminal, as no one could answer a
// message box of the offscreen window, and no image is written.
TEST_F(ExitStatus, WithoutTheModuleOfPictures)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    const std::string program = programWith({"elements.dat", "libKurvex.so"});
    const fs::path image = home_ / "cache/fe.svg";
    const Args plot{"--plot", "Melting point /K", "--element", "Fe", "--svg", image.string()};
    Finished finished = runTo(plot, null, program);
    EXPECT_EQ(finished.status, 1) << finished.err;
    EXPECT_NE(finished.err.find("libtitrava-extras.so could not be loaded"), std::string::npos)
        << finished.err;
    ASSERT_EQ(::mkfifo((home_ / "program/libtitrava-extras.so").c_str(), 0666), 0);
    finished = runTo(plot, null, program);
    EXPECT_EQ(finished.status, 1) << finished.err;
    EXPECT_NE(finished.err.find("libtitrava-extras.so is not the program's module"),
              std::string::npos)
        << finished.err;
    EXPECT_FALSE(fs::exists(image));
    ::close(null);
}

}  // namespace
}  // namespace titrava
