// The start-up setting tells whether it was saved and reads back what is really stored.
// Each test runs in a process of its own (CTest), with its own settings folder.
#include <windows/common/startup_setting.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace titrava {
namespace {

class StartupSettingStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        folder_ = dir_.filePath(QStringLiteral("titrava"));
        file_ = folder_ + QStringLiteral("/titrava.conf");
    }
    void TearDown() override
    {
        // So that the temporary folder can go: no mount left over it, and writable again.
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void storeText(const char* text)
    {
        ASSERT_TRUE(QDir().mkpath(folder_));
        QFile out(file_);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QByteArray("[Options]\nShow%20Tips%20at%20Startup=") + text + "\n");
    }
    // A tmpfs over the settings folder, in a mount namespace of this test process alone.
    bool mountPrivateTmpfs(const std::string& options)
    {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return false;
        return QDir().mkpath(folder_) && ::mount("tmpfs", QFile::encodeName(folder_).constData(),
                                                 "tmpfs", 0, options.c_str()) == 0;
    }
    bool remountReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    bool folderRefusesWrites() const
    {
        QFile probe(folder_ + QStringLiteral("/probe"));
        const bool written = probe.open(QIODevice::WriteOnly);
        if (written)
            probe.remove();
        return !written;
    }
    void expectRefused(const SettingStored& r, bool stored)
    {
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.showTips, stored);
        EXPECT_TRUE(r.firstProblem);
        EXPECT_TRUE(r.problem.contains(file_)) << r.problem.toStdString();
        EXPECT_EQ(StartupSetting().showTips(), stored) << "the run reads what is stored";
    }

    QTemporaryDir dir_;
    QString folder_;
    QString file_;
};

TEST_F(StartupSettingStore, SavesAndReadsBack)
{
    StartupSetting setting;
    for (const bool on : {false, true, false}) {
        const SettingStored r = setting.store(on);
        EXPECT_TRUE(r.saved);
        EXPECT_EQ(r.showTips, on);
        EXPECT_TRUE(r.problem.isEmpty());
        QFile stored(file_);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_TRUE(stored.readAll().contains(on ? "=1" : "=0"));
    }
}

TEST_F(StartupSettingStore, AFolderInPlaceOfTheFileKeepsTheDefaultAndSaysSoOnce)
{
    ASSERT_TRUE(QDir().mkpath(file_));
    StartupSetting setting;
    expectRefused(setting.store(false), true);
    const SettingStored again = setting.store(false);
    EXPECT_FALSE(again.saved);
    EXPECT_FALSE(again.firstProblem) << "the window says so once";
    EXPECT_FALSE(again.problem.isEmpty());
}

TEST_F(StartupSettingStore, AReadOnlyFolderKeepsTheStoredValue)
{
    storeText("0");
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    if (!folderRefusesWrites()) {
        // The superuser writes into any folder: a read-only mount refuses it too.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!mountPrivateTmpfs("size=64k"))
            GTEST_SKIP() << "this user writes into read-only folders and may not mount one";
        storeText("0");
        ASSERT_TRUE(remountReadOnly());
    }
    ASSERT_TRUE(folderRefusesWrites());
    expectRefused(StartupSetting().store(true), false);
}

TEST_F(StartupSettingStore, AFullDiskKeepsTheStoredValue)
{
    if (!mountPrivateTmpfs("size=64k"))
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    storeText("0");
    const QByteArray filler = QFile::encodeName(folder_ + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const int full = errno;
    ::close(fd);
    ASSERT_EQ(full, ENOSPC);
    expectRefused(StartupSetting().store(true), false);
}

}  // namespace
}  // namespace titrava
