// The files the windows read at start, with a FIFO, a device or damage in their place: each is
// passed over at once (a FIFO with no writer would block the program for ever), and a damaged
// settings file is told and left as it is. Each case runs in a child with an alarm, so that a
// blocked read fails the test instead of hanging it.
#include <windows/classic/tips_file.h>
#include <windows/common/caption_fit_cache.h>
#include <windows/common/key_store.h>
#include <windows/common/settings_files.h>
#include <windows/common/startup_setting.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace titrava {
namespace {

class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("config/titrava")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo()).constData(), 0600), 0);
    }
    QString fifo() const { return dir_.filePath(QStringLiteral("fifo")); }
    QString settingsFile() const
    {
        return dir_.filePath(QStringLiteral("config/titrava/titrava.conf"));
    }
    // The settings folders of the child that runs a case.
    void useSettingsFolders() const
    {
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")).constData(), 1);
        ::setenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_.filePath("system")).constData(), 1);
    }

    QTemporaryDir dir_;
};

TEST_F(SpecialFiles, KeysTipsAndTheCaptionCacheAreNotWaitedFor)
{
    EXPECT_EXIT(
        {
            ::alarm(10);
            const KeyStore keys(fifo(), QStringLiteral("/dev/zero"));
            bool passed =
                !keys.read(kKeyRootLocalMachine, QStringLiteral("k"), QStringLiteral("v"));
            passed =
                passed && !keys.read(kKeyRootCurrentUser, QStringLiteral("k"), QStringLiteral("v"));
            passed = passed && !readTipsFile(fifo()) && !readTipsFile(QStringLiteral("/dev/zero"));
            const CaptionFitCache cache(fifo(), QStringLiteral("fingerprint"));
            std::_Exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SpecialFiles, ASettingsFileThatIsAFifoIsToldAndNeitherReadNorWritten)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    EXPECT_EXIT(
        {
            ::alarm(10);
            useSettingsFolders();
            const QList<SettingsProblem> problems = protectSettingsFiles();
            bool passed = problems.size() == 1 &&
                          problems[0].kind == SettingsProblem::Kind::Special &&
                          problems[0].file == settingsFile();
            StartupSetting setting;
            passed = passed && setting.showTips() && setting.store(false).saved;
            passed = passed && QFileInfo(settingsFile()).isFile() == false;
            std::_Exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SpecialFiles, ADamagedSettingsFileIsToldAndKeptAsItWas)
{
    const QByteArray damaged = "[Options\nShow Tips at Startup=0\n";
    {
        QFile out(settingsFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }
    EXPECT_EXIT(
        {
            ::alarm(10);
            useSettingsFolders();
            const QList<SettingsProblem> problems = protectSettingsFiles();
            bool passed =
                problems.size() == 1 && problems[0].kind == SettingsProblem::Kind::Damaged;
            // Saved for this run elsewhere: the message about the damage is the only one, and
            // is true.
            StartupSetting setting;
            passed = passed && setting.store(false).saved && !setting.showTips();
            QFile in(settingsFile());
            passed = passed && in.open(QIODevice::ReadOnly) && in.readAll() == damaged;
            std::_Exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Mode 000 stops an ordinary user alone, so the case runs as one.
TEST_F(SpecialFiles, ASettingsFileThatMayNotBeReadIsToldAndNeitherReadNorWritten)
{
    const QByteArray kept = "[Options]\nShow Tips at Startup=0\n";
    {
        QFile out(settingsFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kept);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFile()).constData(), 0), 0);
    for (const QString& folder :
         {dir_.path(), dir_.filePath("config"), dir_.filePath("config/titrava")})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    EXPECT_EXIT(
        {
            ::alarm(10);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                std::_Exit(2);
            useSettingsFolders();
            const QList<SettingsProblem> problems = protectSettingsFiles();
            bool passed = problems.size() == 1 &&
                          problems[0].kind == SettingsProblem::Kind::Unreadable &&
                          settingsProblemText(problems[0]).contains(settingsFile());
            StartupSetting setting;
            passed = passed && setting.showTips() && setting.store(false).saved;
            std::_Exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ::chmod(QFile::encodeName(settingsFile()).constData(), 0600);
    QFile in(settingsFile());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), kept);
}

// A value of a type the program does not know: told in its words, not Qt's, and the file
// stays in use for every other setting.
TEST_F(SpecialFiles, ASettingQtCannotReadIsToldOnceAndTheOthersAreUsed)
{
    {
        QFile out(settingsFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[Options]\nShow Tips at Startup=0\n"
                  "Convention=\"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4QFoo)\"\n");
    }
    EXPECT_EXIT(
        {
            useSettingsFolders();
            const QList<SettingsProblem> problems = protectSettingsFiles();
            bool passed = problems.size() == 1 &&
                          problems[0].kind == SettingsProblem::Kind::BadValue &&
                          problems[0].key == QStringLiteral("Options/Convention");
            std::fprintf(stderr, "%s\n", qPrintable(settingsProblemText(problems.value(0))));
            passed = passed && !StartupSetting().showTips();
            QSettings(QStringLiteral("titrava"), QStringLiteral("titrava"))
                .value(QStringLiteral("Options/Convention"));
            std::_Exit(passed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "^The setting Options/Convention in .*titrava.conf holds a value that cannot be read, "
        "so its default is used.\n$");
}

TEST_F(SpecialFiles, ASoundSettingsFileIsUsedAsItIs)
{
    useSettingsFolders();
    QSettings(settingsFile(), QSettings::IniFormat).setValue("Options/Show Tips at Startup", "0");
    EXPECT_TRUE(protectSettingsFiles().isEmpty());
    EXPECT_FALSE(StartupSetting().showTips());
}

}  // namespace
}  // namespace titrava
