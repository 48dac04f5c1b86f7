// Reading the tips file: a file with no tip in it counts as missing.
#include <windows/classic/tips_file.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

namespace titrava {
namespace {

TEST(readTipsFile, TableOfFiles)
{
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<QStringList> tips;
    } cases[] = {
        {"empty", "", std::nullopt},
        {"one blank line", "\r\n", std::nullopt},
        {"blank lines only", " \r\n\t\r\n\n\r", std::nullopt},
        {"byte-order mark only", "\xEF\xBB\xBF", std::nullopt},
        {"byte-order mark and blank lines", "\xEF\xBB\xBF\r\n \r\n", std::nullopt},
        {"one tip", "Curie\r\n", QStringList{"Curie"}},
        {"byte-order mark skipped",
         "\xEF\xBB\xBF"
         "Curie\r\nNobel",
         QStringList{"Curie", "Nobel"}},
        {"blank line among tips", "Curie\r\n\r\nNobel\r\n", QStringList{"Curie", "", "Nobel"}},
        {"UTF-8", "Sk\xC5\x82odowska\n", QStringList{QString::fromUtf8("Sk\xC5\x82odowska")}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(readTipsFile(path), c.tips) << c.what;
    }
}

TEST(readTipsFile, WhatIsNoReadablePlainFileCountsAsMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
    EXPECT_EQ(readTipsFile(QString()), std::nullopt) << "no path";
    EXPECT_EQ(readTipsFile(path), std::nullopt) << "no file";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("TIPOFDAY.TXT")));
    EXPECT_EQ(readTipsFile(path), std::nullopt) << "a folder";
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("TIPOFDAY.TXT")));
    // A pipe without a writer would block a reader for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(readTipsFile(path), std::nullopt) << "a pipe";
}

}  // namespace
}  // namespace titrava
