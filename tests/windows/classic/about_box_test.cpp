// The about box: its texts, the key store it reads and every way startSysInfo can end.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void makeExecutable(const QString& path)
{
    writeText(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override { storeSetting(QStringLiteral("0")); }

    QWidget& open()
    {
        control<QAction>(h.start(), "mnuAbout").trigger();
        return aboutBox();
    }
    static QWidget& aboutBox()
    {
        QWidget* about = findWindow("frmAbout");
        if (about == nullptr)
            throw std::runtime_error("the about box does not exist");
        return *about;
    }
    static QPushButton& sysInfo(QWidget& about)
    {
        return control<QPushButton>(about, "cmdSysInfo");
    }
    void expectUnavailable()
    {
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("The Titrava"));
        EXPECT_EQ(h.messages.shown[0].text,
                  QStringLiteral("System Information Is Unavailable At This Time"));
    }

    ProgramHarness h{fixtures()};
};

TEST_F(AboutBox, ShowsTitleAndVersion)
{
    QWidget& about = open();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About The Titrava"));
    EXPECT_EQ(control<QLabel>(about, "lblTitle").text(), QStringLiteral("The Titrava"));
    EXPECT_EQ(control<QLabel>(about, "lblVersion").text(), QStringLiteral("Version 2.0.8"));
    EXPECT_EQ(sysInfo(about).text(), QStringLiteral("&System Info..."));
    EXPECT_FALSE(control<QLabel>(about, "lblDescription").text().isEmpty());
    EXPECT_FALSE(control<QLabel>(about, "lblDisclaimer").text().isEmpty());
    EXPECT_EQ(about.size(), QSize(382, 275));
    control<QPushButton>(about, "cmdOK").click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow("frmAbout"), nullptr);

    control<QAction>(h.mainWindow(), "mnuAbout").trigger();  // a fresh one; Esc presses OK
    ASSERT_NE(findWindow("frmAbout"), nullptr);
    QTest::keyClick(findWindow("frmAbout"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow("frmAbout"), nullptr);
}

TEST_F(AboutBox, TheNamedToolIsStartedWithoutCheckingItExists)
{
    writeText(h.machineKeys(),
              "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=/nowhere/sysinfo-tool\n");
    makeExecutable(h.searchDir() + QStringLiteral("/hardinfo"));
    sysInfo(open()).click();
    EXPECT_EQ(h.launcher.started, QStringList{QStringLiteral("/nowhere/sysinfo-tool")});
    EXPECT_TRUE(h.launcher.lastArguments.isEmpty());
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(AboutBox, ANamedToolThatCannotStartGivesTheMessage)
{
    writeText(h.machineKeys(),
              "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=/nowhere/sysinfo-tool\n");
    h.launcher.succeeds = false;
    QWidget& about = open();
    sysInfo(about).click();
    expectUnavailable();
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutBox, TheToolFolderIsUsedWhenItHoldsTheTool)
{
    const QString folder = h.keysFolder.filePath(QStringLiteral("tools"));
    QDir().mkpath(folder);
    writeText(folder + QStringLiteral("/MSINFO32.EXE"), "x");
    writeText(h.machineKeys(),
              "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=" + folder.toUtf8() + "\n");
    sysInfo(open()).click();
    EXPECT_EQ(h.launcher.started, QStringList{folder + QStringLiteral("/MSINFO32.EXE")});
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(AboutBox, AToolFolderWithoutTheToolGivesTheMessage)
{
    writeText(h.machineKeys(), "[software\\microsoft\\shared tools location]\nmsinfo=" +
                                   h.keysFolder.path().toUtf8() + "\n");
    makeExecutable(h.searchDir() + QStringLiteral("/hardinfo"));
    sysInfo(open()).click();
    EXPECT_TRUE(h.launcher.started.isEmpty());
    expectUnavailable();
}

TEST_F(AboutBox, WithoutKeysTheFirstToolOnTheSearchPathIsStarted)
{
    makeExecutable(h.searchDir() + QStringLiteral("/hardinfo"));
    makeExecutable(h.searchDir() + QStringLiteral("/gnome-system-monitor"));
    sysInfo(open()).click();
    EXPECT_EQ(h.launcher.started, QStringList{h.searchDir() + QStringLiteral("/hardinfo")});
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(AboutBox, WithNothingToStartTheMessageIsShown)
{
    // The per-user store does not stand in for the machine's.
    writeText(h.userKeys(), "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=/nowhere/tool\n");
    sysInfo(open()).click();
    EXPECT_TRUE(h.launcher.started.isEmpty());
    expectUnavailable();
}

TEST(getKeyValue, ReadsStringsAndNumbersAndEmptiesTheResultOnFailure)
{
    QTemporaryDir folder;
    const QString machine = folder.filePath(QStringLiteral("machine.conf"));
    writeText(machine, "# tools\n[Tools]\nName = text with = sign\nCount=dword:0x10\nBad=dword:x\n"
                       "Long=" +
                           QByteArray(1100, 'a') + "\n[Other]\nName=other\n");
    const KeyStore store(machine, folder.filePath(QStringLiteral("user.conf")));
    const struct {
        std::uint32_t root;
        const char* key;
        const char* value;
        bool found;
        const char* text;
    } cases[] = {
        {kKeyRootLocalMachine, "Tools", "Name", true, "text with = sign"},
        {kKeyRootLocalMachine, "tools", "COUNT", true, "16"},
        {kKeyRootLocalMachine, "Other", "Name", true, "other"},
        {kKeyRootLocalMachine, "Tools", "Bad", false, ""},
        {kKeyRootLocalMachine, "Tools", "Long", false, ""},
        {kKeyRootLocalMachine, "Tools", "Missing", false, ""},
        {kKeyRootLocalMachine, "Missing", "Name", false, ""},
        {kKeyRootCurrentUser, "Tools", "Name", false, ""},
        {0x80000000u, "Tools", "Name", false, ""},
    };
    for (const auto& c : cases) {
        QString value = QStringLiteral("previous");
        EXPECT_EQ(
            getKeyValue(store, c.root, QString::fromUtf8(c.key), QString::fromUtf8(c.value), value),
            c.found)
            << c.key << " " << c.value;
        EXPECT_EQ(value, QString::fromUtf8(c.text)) << c.key << " " << c.value;
    }
}

}  // namespace
}  // namespace titrava::testing
