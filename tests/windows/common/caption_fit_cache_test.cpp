// The fits kept between runs: read back under the same fonts and screen, and never trusted
// when the file is damaged, of another format, written under other fonts, or holds what
// fitting cannot have found.
#include <windows/common/caption_fit.h>
#include <windows/common/caption_fit_cache.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace titrava::testing {
namespace {

const QString kKey = QStringLiteral("label 1 1 0 80x20 80x20 DejaVu Sans,10\nMolar mass");
const QString kFingerprint = QStringLiteral("fonts A");

QFont design()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.0);
    return font;
}

QFont condensed(double points)
{
    QFont font = design();
    font.setStretch(QFont::SemiCondensed);
    font.setPointSizeF(points);
    return font;
}

class CaptionFitCacheTest : public ::testing::Test {
protected:
    QString file() const { return folder_.filePath(QStringLiteral("cache/caption-fits")); }

    // A cache file with one fit, as a run before wrote it.
    void writeOne() const
    {
        CaptionFitCache cache(file(), kFingerprint);
        cache.insert(kKey, condensed(8.5));
        ASSERT_TRUE(cache.save());
    }

    QByteArray stored() const
    {
        QFile in(file());
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    void store(const QByteArray& bytes) const
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    QTemporaryDir folder_;
};

TEST_F(CaptionFitCacheTest, ANextRunFindsWhatWasLearnt)
{
    writeOne();
    const CaptionFitCache next(file(), kFingerprint);
    const std::optional<QFont> found = next.find(kKey, design());
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, condensed(8.5));
    EXPECT_FALSE(next.find(kKey + QLatin1Char('!'), design())) << "another caption";
}

TEST_F(CaptionFitCacheTest, NothingIsWrittenWhenNothingWasLearnt)
{
    CaptionFitCache cache(file(), kFingerprint);
    EXPECT_TRUE(cache.save());
    EXPECT_FALSE(QFile::exists(file()));
}

// Every way a file can be wrong: it is ignored, and the next save writes a good one.
TEST_F(CaptionFitCacheTest, AFileThatCannotBeTrustedIsIgnoredAndRebuilt)
{
    const struct {
        const char* what;
        std::function<QByteArray(QByteArray)> spoil;
        QString fingerprint;
    } cases[] = {
        {"other fonts or screen", [](QByteArray b) { return b; }, QStringLiteral("fonts B")},
        {"cut short", [](QByteArray b) { return b.left(b.size() - 5); }, kFingerprint},
        {"bytes after the fits", [](QByteArray b) { return b + "x"; }, kFingerprint},
        {"not a cache file", [](QByteArray) { return QByteArray("[Options]\nx=1\n"); },
         kFingerprint},
        {"empty", [](QByteArray) { return QByteArray(); }, kFingerprint},
        {"a later format",
         [](QByteArray b) {
             b[7] = 2;  // the format number after the magic, big-endian
             return b;
         },
         kFingerprint},
        {"a count of fits far beyond the file",
         [](QByteArray b) {
             // The fits' count follows the fingerprint, which is the last string before it.
             const qsizetype countAt = b.size() - (kKey.size() * 2 + 4) - 12 - 4;
             b[countAt] = char(0x7f);
             return b;
         },
         kFingerprint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeOne();
        store(c.spoil(stored()));
        CaptionFitCache cache(file(), c.fingerprint);
        EXPECT_EQ(cache.size(), 0);
        EXPECT_FALSE(cache.find(kKey, design()));
        cache.insert(kKey, condensed(9.0));
        ASSERT_TRUE(cache.save());
        const std::optional<QFont> rebuilt =
            CaptionFitCache(file(), c.fingerprint).find(kKey, design());
        ASSERT_TRUE(rebuilt);
        EXPECT_EQ(*rebuilt, condensed(9.0));
    }
}

// The cache is the program's own: a FIFO in its place neither blocks the save nor is written
// into, and a link there never has the file it names overwritten.
TEST_F(CaptionFitCacheTest, AFifoOrALinkInItsPlaceIsReplacedByTheCache)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
    const QString notes = folder_.filePath(QStringLiteral("notes.txt"));
    {
        QFile out(notes);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("my notes");
    }
    const std::function<void()> spoil[] = {
        [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0); },
        [&] { ASSERT_TRUE(QFile::link(notes, file())); },
    };
    for (const auto& placeBefore : spoil) {
        QFile::remove(file());
        placeBefore();
        CaptionFitCache cache(file(), kFingerprint);
        EXPECT_EQ(cache.size(), 0);
        cache.insert(kKey, condensed(8.5));
        ASSERT_TRUE(cache.save());
        EXPECT_TRUE(QFileInfo(file()).isFile() && !QFileInfo(file()).isSymLink());
        EXPECT_EQ(CaptionFitCache(file(), kFingerprint).find(kKey, design()), condensed(8.5));
    }
    QFile in(notes);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "my notes");
}

// A fit larger than its design or of a stretch fitting never takes: not used.
TEST_F(CaptionFitCacheTest, AStoredFitThatFittingCannotHaveFoundIsNotUsed)
{
    QFont wide = design();
    wide.setStretch(QFont::Expanded);
    const QFont cases[] = {condensed(12.0), wide};
    for (const QFont& stored : cases) {
        CaptionFitCache cache(file(), kFingerprint);
        cache.insert(kKey, stored);
        EXPECT_FALSE(cache.find(kKey, design())) << stored.toString().toStdString();
    }
    CaptionFitCache cache(file(), kFingerprint);
    cache.insert(kKey, design());
    EXPECT_EQ(cache.find(kKey, design()), design()) << "the design font itself is a fit";
}

TEST_F(CaptionFitCacheTest, AFolderThatCannotBeWrittenLosesNothingButTheCache)
{
    QFile blocker(folder_.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    CaptionFitCache cache(file(), kFingerprint);
    cache.insert(kKey, condensed(8.5));
    EXPECT_FALSE(cache.save());
    EXPECT_EQ(cache.find(kKey, design()), condensed(8.5));
}

// The program's own cache: a caption fitted once is in the user's cache folder for the next run.
TEST(CaptionFitting, KeepsWhatItLearntInTheUsersCache)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("A caption far too long for its little box"), &window);
    label->setGeometry(0, 0, 60, 20);
    fitCaptions(&window);
    EXPECT_LT(label->font().pointSizeF(), window.font().pointSizeF());
    const CaptionFitCache next(CaptionFitCache::standardFile(),
                               CaptionFitCache::currentFingerprint());
    EXPECT_GE(next.size(), 1);
}

}  // namespace
}  // namespace titrava::testing
