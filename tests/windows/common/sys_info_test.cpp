// Finding the system information tool: only ever by absolute path, never through a relative
// folder or key value that would run a program planted in the current folder.
#include <windows/common/key_store.h>
#include <windows/common/services.h>
#include <windows/common/sys_info.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace titrava {
namespace {

// Records what would be started; nothing is ever run.
struct RecordingLauncher : ProgramLauncher {
    QStringList started;
    bool start(const QString& program, const QStringList&) override
    {
        started.append(program);
        return true;
    }
};

void plantTool(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    QFile tool(folder + u'/' + name);
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\nexit 99\n");
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs the test from inside a folder that holds planted tools, and restores PATH.
class SysInfoSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previousFolder_ = QDir::currentPath();
        previousPath_ = qgetenv("PATH");
        plantTool(dir_.path(), QStringLiteral("kinfocenter"));
        plantTool(dir_.path() + QStringLiteral("/rel"), QStringLiteral("kinfocenter"));
        plantTool(dir_.path() + QStringLiteral("/abs"), QStringLiteral("hardinfo"));
        QDir::setCurrent(dir_.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder_);
        qputenv("PATH", previousPath_);
    }
    KeyStore keys(const QByteArray& machineText)
    {
        const QString file = dir_.path() + QStringLiteral("/keys.conf");
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(machineText);
        return KeyStore(file, dir_.path() + QStringLiteral("/none.conf"));
    }
    QString abs(const char* name) const { return dir_.path() + u'/' + QLatin1String(name); }

    QTemporaryDir dir_;
    QString previousFolder_;
    QByteArray previousPath_;
};

TEST_F(SysInfoSearchTest, RelativeSearchFoldersAreSkipped)
{
    const struct {
        const char* what;
        QByteArray path;  // PATH of the environment
        QStringList searchPaths;
        std::optional<QString> started;  // "abs/hardinfo" relative to the test folder
    } cases[] = {
        {"dot on PATH", ".", {}, std::nullopt},
        {"empty entry on PATH", ":", {}, std::nullopt},
        {"relative entry on PATH", "rel", {}, std::nullopt},
        {"relative before absolute on PATH",
         ".:rel::" + abs("abs").toLocal8Bit(),
         {},
         abs("abs/hardinfo")},
        {"relative given folders", "", {".", "rel", ""}, std::nullopt},
        {"absolute given folder", ".", {".", abs("abs")}, abs("abs/hardinfo")},
    };
    for (const auto& c : cases) {
        qputenv("PATH", c.path);
        SysInfoSearch search;
        search.searchPaths = c.searchPaths;
        RecordingLauncher launcher;
        const bool started = startSysInfoTool(keys(""), launcher, search);
        EXPECT_EQ(started, c.started.has_value()) << c.what;
        EXPECT_EQ(launcher.started, c.started ? QStringList{*c.started} : QStringList{}) << c.what;
    }
}

TEST_F(SysInfoSearchTest, RelativeKeyValuesCountAsNoValue)
{
    qputenv("PATH", "");
    const struct {
        const char* what;
        QByteArray keyFile;
        QStringList started;
    } cases[] = {
        {"relative tool", "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=./kinfocenter\n", {}},
        {"bare tool name", "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=kinfocenter\n", {}},
        {"absolute tool",
         "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=" + abs("abs/hardinfo").toLocal8Bit() +
             "\n",
         {abs("abs/hardinfo")}},
        {"relative tool folder", "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=rel\n", {}},
        {"relative tool, then an absolute folder",
         "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=kinfocenter\n"
         "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=" +
             dir_.path().toLocal8Bit() + "\n",
         {abs("MSINFO32.EXE")}},
    };
    QFile::copy(abs("kinfocenter"), abs("MSINFO32.EXE"));
    for (const auto& c : cases) {
        RecordingLauncher launcher;
        SysInfoSearch search;
        search.searchPaths = {QStringLiteral(".")};
        startSysInfoTool(keys(c.keyFile), launcher, search);
        EXPECT_EQ(launcher.started, c.started) << c.what;
    }
}

}  // namespace
}  // namespace titrava
