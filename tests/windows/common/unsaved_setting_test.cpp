// A start-up setting that cannot be saved: said once, and both boxes show what is stored.
// Each case runs in a process of its own (CTest), which keeps its mounts to itself.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace titrava::testing {
namespace {

enum class Failure { ReadOnlyFolder, FullDisk };

struct UnsavedCase {
    const char* name;
    Failure failure;
    bool tipWindowFirst;  // which box the user clears first
};

void PrintTo(const UnsavedCase& c, std::ostream* out)
{
    *out << c.name;
}

QString settingsFolder()
{
    return QFileInfo(QSettings(QStringLiteral("titrava"), QStringLiteral("titrava")).fileName())
        .absolutePath();
}

// A small tmpfs over the settings folder, in a mount namespace of this process alone.
bool mountPrivateTmpfs(const QString& folder)
{
    return QDir().mkpath(folder) && ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
}

bool makeUnwritable(Failure failure, const QString& folder)
{
    if (failure == Failure::ReadOnlyFolder) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(folder + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        // The superuser writes into any folder: a read-only mount refuses it too.
        return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT, 0600);
    if (fd < 0)
        return false;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

class UnsavedSetting : public ::testing::TestWithParam<UnsavedCase> {
protected:
    void TearDown() override
    {
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder_ = settingsFolder();
};

TEST_P(UnsavedSetting, IsToldOnceAndTheBoxesShowWhatIsStored)
{
    const UnsavedCase& c = GetParam();
    if (!mountPrivateTmpfs(folder_))
        GTEST_SKIP() << "mounting a small tmpfs over the settings folder is not allowed here";
    storeSetting(QStringLiteral("1"));
    ASSERT_TRUE(makeUnwritable(c.failure, folder_));

    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    QWidget* tip = findWindow(QStringLiteral("frmTip"));
    ASSERT_NE(tip, nullptr);
    auto& mainBox = control<QCheckBox>(main, "chkLoadTipsAtStartup");
    auto& tipBox = control<QCheckBox>(*tip, "chkLoadTipsAtStartup");
    ASSERT_TRUE(mainBox.isChecked());
    ASSERT_TRUE(tipBox.isChecked());
    EXPECT_TRUE(h.messages.shown.empty()) << "the start-up stores nothing new";

    QCheckBox* boxes[2] = {&mainBox, &tipBox};
    if (c.tipWindowFirst)
        std::swap(boxes[0], boxes[1]);
    boxes[0]->click();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("The Titrava"));
    EXPECT_TRUE(h.messages.shown[0].text.contains(QStringLiteral("titrava.conf")))
        << h.messages.shown[0].text.toStdString();
    EXPECT_TRUE(boxes[0]->isChecked()) << "the box shows the setting as stored: on";
    EXPECT_EQ(storedSetting(), QStringLiteral("1"));

    boxes[1]->click();
    EXPECT_TRUE(boxes[1]->isChecked());
    boxes[0]->click();
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ(h.messages.shown.size(), 1u) << "said once per run";
    EXPECT_EQ(storedSetting(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavedSetting,
    ::testing::Values(UnsavedCase{"read_only_folder_main_box", Failure::ReadOnlyFolder, false},
                      UnsavedCase{"read_only_folder_tip_box", Failure::ReadOnlyFolder, true},
                      UnsavedCase{"full_disk_main_box", Failure::FullDisk, false},
                      UnsavedCase{"full_disk_tip_box", Failure::FullDisk, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the setting can be saved, clearing a box says nothing and stores it.
TEST(UnsavedSetting, ASavedSettingSaysNothing)
{
    storeSetting(QStringLiteral("1"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    control<QCheckBox>(main, "chkLoadTipsAtStartup").click();
    EXPECT_FALSE(control<QCheckBox>(main, "chkLoadTipsAtStartup").isChecked());
    EXPECT_EQ(storedSetting(), QStringLiteral("0"));
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
}  // namespace titrava::testing
