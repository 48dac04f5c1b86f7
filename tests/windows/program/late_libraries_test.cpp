// The manual and printing need libraries that a start does not: they are loaded when first
// used. Each test case runs in a process of its own (ctest), so nothing loaded them before.
#include <titrava/testing/program_harness.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

const QStringList kLateLibraries{"libQt6Help", "libQt6PrintSupport", "libQt6Sql",
                                 "libtitrava-extras"};

// Which of the late libraries this process has mapped, in the order of kLateLibraries.
QStringList mappedLateLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (const qsizetype path = line.indexOf('/'); path >= 0)
            files << QFileInfo(QString::fromLocal8Bit(line.mid(path))).fileName();
    QStringList mapped;
    for (const QString& library : kLateLibraries)
        if (std::any_of(files.cbegin(), files.cend(),
                        [&](const QString& file) { return file.startsWith(library + '.'); }))
            mapped << library;
    return mapped;
}

TEST(LateLibraries, NotLoadedAtStartButWithTheManual)
{
    ProgramHarness h;
    MainWindow& main = h.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_EQ(mappedLateLibraries(), QStringList());

    QTest::keyClick(&main, Qt::Key_F1);
    EXPECT_NE(findWindow("frmHelp"), nullptr);
    EXPECT_EQ(mappedLateLibraries(), kLateLibraries);
    EXPECT_TRUE(h.messages.shown.empty());
}

}  // namespace
}  // namespace titrava::testing
