// The settings file is written as every other file: through a link, keeping its mode, never
// over a file the user may not write. Each test runs in a process of its own (CTest).
#include <windows/common/startup_setting.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace titrava {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

mode_t modeOf(const fs::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

const std::string kStored = "[Options]\nShow%20Tips%20at%20Startup=1\n";

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = QFile::encodeName(dir_.path()).toStdString();
        // Open to the ordinary user a test may become.
        ::chmod(root_.c_str(), 0777);
        fs::create_directories(root_ / "config" / "titrava");
        fs::create_directories(root_ / "dotfiles");
        for (const fs::path& folder :
             {root_ / "config", root_ / "config" / "titrava", root_ / "dotfiles"})
            ::chmod(folder.c_str(), 0777);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QFile::decodeName((root_ / "config").c_str()));
        file_ = root_ / "config" / "titrava" / "titrava.conf";
    }
    // Everything left in the settings folder: no temporary, no lock.
    std::vector<std::string> settingsFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    QTemporaryDir dir_;
    fs::path root_, file_;
};

// Settings kept with other dotfiles, the program's file a link to them.
TEST_F(SettingsFile, ALinkedPrivateFileStaysLinkedAndPrivate)
{
    const fs::path real = root_ / "dotfiles" / "titrava.conf";
    std::ofstream(real) << kStored;
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, file_);

    const SettingStored stored = StartupSetting().store(false);
    EXPECT_TRUE(stored.saved) << stored.problem.toStdString();
    EXPECT_TRUE(fs::is_symlink(file_)) << "the link was replaced by a file";
    EXPECT_NE(readAll(real).find("Show%20Tips%20at%20Startup=0"), std::string::npos)
        << readAll(real);
    EXPECT_EQ(modeOf(real), 0600u);
    EXPECT_FALSE(StartupSetting().showTips());
}

TEST_F(SettingsFile, APrivateFileStaysPrivate)
{
    std::ofstream(file_) << kStored;
    ::chmod(file_.c_str(), 0600);
    EXPECT_TRUE(StartupSetting().store(false).saved);
    EXPECT_EQ(modeOf(file_), 0600u);
    EXPECT_EQ(settingsFolder(), std::vector<std::string>{"titrava.conf"});
}

// A settings file made read-only (by a school's administrator, say) is not replaced: as an
// ordinary user, since root may write it.
TEST_F(SettingsFile, AReadOnlyFileIsLeftAsItIs)
{
    std::ofstream(file_) << kStored;
    ::chmod(file_.c_str(), 0444);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const SettingStored stored = StartupSetting().store(false);
        ::_exit(stored.saved ? 1 : stored.showTips ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: said saved, 2: reads back what was not saved";
    EXPECT_EQ(readAll(file_), kStored);
    EXPECT_EQ(modeOf(file_), 0444u);
}

}  // namespace
}  // namespace titrava
