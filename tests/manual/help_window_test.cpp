// The help window over the compiled manual: pages by topic, the index, the search, history,
// and a manual that is missing, unreadable or moved.
#include "print_qstring.h"
#include <titrava/testing/window_lookup.h>
#include <windows/help/help_window.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace titrava::testing {
namespace {

const QString kManual = QStringLiteral(TITRAVA_MANUAL);

// The page's file and section: "main-window.html#concentration".
QString shown(const HelpWindow& help)
{
    const QUrl page = help.page();
    return page.fileName() + (page.hasFragment() ? QLatin1Char('#') + page.fragment() : QString());
}

QString pageText(const HelpWindow& help)
{
    return control<QTextBrowser>(help, "txtPage").toPlainText();
}

class HelpWindowTest : public ::testing::Test {
protected:
    // A help window on `manual`, its engine's files in this test's own folder.
    HelpWindow& open(const QString& manual = kManual)
    {
        help_ = std::make_unique<HelpWindow>(HelpFiles{manual, cache_.filePath("help")});
        help_->load();
        return *help_;
    }

    QTemporaryDir cache_;
    std::unique_ptr<HelpWindow> help_;
};

TEST_F(HelpWindowTest, OpensAtTheStartPageAndGoesToTheSectionOfTheFirstKnownTopic)
{
    HelpWindow& help = open();
    EXPECT_EQ(help.objectName(), QStringLiteral("frmHelp"));
    EXPECT_EQ(shown(help), QStringLiteral("index.html"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Titrava Manual"));

    help.showTopic({QStringLiteral("frmNothing.txtNothing"), QStringLiteral("Form1.Text4"),
                    QStringLiteral("Form1")});
    EXPECT_EQ(shown(help), QStringLiteral("main-window.html#concentration"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("The main window - Titrava Manual"));
    EXPECT_TRUE(pageText(help).contains(QStringLiteral("Compute the concentration")));

    help.showTopic({QStringLiteral("frmNothing")});
    EXPECT_EQ(shown(help), QStringLiteral("index.html")) << "an unknown window: the start page";
}

TEST_F(HelpWindowTest, BackForwardAndTheStartPage)
{
    HelpWindow& help = open();
    help.showTopic({QStringLiteral("frmFormulaMass")});
    help.showTopic({QStringLiteral("frmAbout")});
    auto& back = control<QAction>(help, "actBack");
    auto& forward = control<QAction>(help, "actForward");
    EXPECT_FALSE(forward.isEnabled());
    back.trigger();
    EXPECT_EQ(shown(help), QStringLiteral("formula-mass.html"));
    ASSERT_TRUE(forward.isEnabled());
    forward.trigger();
    EXPECT_EQ(shown(help), QStringLiteral("about-box.html"));
    control<QAction>(help, "actHome").trigger();
    EXPECT_EQ(shown(help), QStringLiteral("index.html"));

    auto& page = control<QTextBrowser>(help, "txtPage");
    const qreal before = page.font().pointSizeF();
    control<QAction>(help, "actZoomIn").trigger();
    EXPECT_GT(page.font().pointSizeF(), before);
}

TEST_F(HelpWindowTest, TheIndexNarrowsAsYouTypeAndOpensTheEntry)
{
    HelpWindow& help = open();
    auto& lookFor = control<QLineEdit>(help, "txtLookFor");
    lookFor.setFocus();
    QTest::keyClicks(&lookFor, QStringLiteral("phenolphthalein"));
    // The index is made in the background when the manual opens.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::keyClick(&lookFor, Qt::Key_Return);
            return shown(help) != QStringLiteral("index.html");
        },
        10000));
    EXPECT_EQ(shown(help), QStringLiteral("ph-curves.html#indicators"));
}

TEST_F(HelpWindowTest, AnEntryOnSeveralPagesListsThemToChooseFrom)
{
    HelpWindow& help = open();
    auto& lookFor = control<QLineEdit>(help, "txtLookFor");
    auto& topics = control<QListWidget>(help, "lstTopics");
    lookFor.setText(QStringLiteral("Show Chemists at Startup"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::keyClick(&lookFor, Qt::Key_Return);
            return topics.count() > 0;
        },
        10000));
    ASSERT_EQ(topics.count(), 2);
    EXPECT_FALSE(topics.isHidden());
    QStringList titles;
    for (int row = 0; row < topics.count(); ++row)
        titles.append(topics.item(row)->text());
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Chemist of the Day", "The main window"}));
    const int other = topics.item(0)->text() == QStringLiteral("Chemist of the Day") ? 0 : 1;
    emit topics.itemActivated(topics.item(other));
    EXPECT_EQ(shown(help), QStringLiteral("chemist-of-the-day.html#startup"));
}

TEST_F(HelpWindowTest, TheSearchFindsPagesByAnyWordInThem)
{
    HelpWindow& help = open();
    auto& words = *control<QWidget>(help, "txtSearch").findChild<QLineEdit*>();
    auto& search = *help.findChild<QHelpSearchEngine*>();
    // A word that only the body of a page holds, not a title or an index entry.
    words.setText(QStringLiteral("volumetric"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (words.isEnabled())
                QTest::keyClick(&words, Qt::Key_Return);
            QTest::qWait(100);
            return search.searchResultCount() > 0;
        },
        20000));
    QStringList found;
    for (const QHelpSearchResult& result : search.searchResults(0, search.searchResultCount()))
        found.append(result.url().fileName());
    EXPECT_TRUE(found.contains(QStringLiteral("solutions.html"))) << found.join(' ').toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("main-window.html")));
    EXPECT_FALSE(found.contains(QStringLiteral("index.html")));
}

TEST_F(HelpWindowTest, AMissingOrUnreadableManualIsToldOnThePage)
{
    const QString missing = cache_.filePath(QStringLiteral("nowhere/titrava.qch"));
    HelpWindow& help = open(missing);
    EXPECT_TRUE(pageText(help).contains(QStringLiteral("The manual is not installed")));
    EXPECT_TRUE(pageText(help).contains(missing));
    EXPECT_FALSE(control<QTabWidget>(help, "tabNavigation").isEnabled());
    help.showTopic({QStringLiteral("Form1")});  // nothing to show, and nothing breaks
    EXPECT_TRUE(pageText(help).contains(QStringLiteral("The manual is not installed")));

    const QString text = cache_.filePath(QStringLiteral("titrava.qch"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a help file\n");
    file.close();
    HelpWindow& other = open(text);
    EXPECT_TRUE(pageText(other).contains(QStringLiteral("cannot be read")));

    const QString fifo = cache_.filePath(QStringLiteral("fifo.qch"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    HelpWindow& third = open(fifo);
    EXPECT_TRUE(pageText(third).contains(QStringLiteral("it is not a regular file")))
        << pageText(third).toStdString();
}

// The engine's collection in the cache is made again whatever took its place: damaged bytes,
// an empty file, a FIFO (which would block the opening) or a link (whose file is left alone).
TEST_F(HelpWindowTest, ACollectionThatCannotBeUsedIsMadeAgain)
{
    const QString folder = cache_.filePath(QStringLiteral("help"));
    const QString collection = QDir(folder).filePath(QStringLiteral("titrava.qhc"));
    const QString notes = cache_.filePath(QStringLiteral("notes.txt"));
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"damaged", [&] { write(collection, QByteArray(4096, 'x')); }},
        {"cut short",
         [&] {
             QFile file(collection);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(file.size() / 3));
         }},
        {"empty", [&] { write(collection, {}); }},
        {"a FIFO",
         [&] {
             QFile::remove(collection);
             ASSERT_EQ(::mkfifo(QFile::encodeName(collection).constData(), 0600), 0);
         }},
        {"a link",
         [&] {
             write(notes, "my notes");
             QFile::remove(collection);
             ASSERT_TRUE(QFile::link(notes, collection));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        help_.reset();
        c.spoil();
        HelpWindow& help = open();
        help.showTopic({QStringLiteral("frmWorking")});
        EXPECT_EQ(shown(help), QStringLiteral("show-working.html")) << pageText(help).toStdString();
        EXPECT_TRUE(QFileInfo(collection).isFile() && !QFileInfo(collection).isSymLink());
    }
    QFile kept(notes);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "my notes");
}

TEST_F(HelpWindowTest, ACacheThatCannotBeWrittenLeavesTheManualWorking)
{
    // A file where the engine's folder would go.
    QFile blocker(cache_.filePath(QStringLiteral("help")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HelpWindow& help = open();
    help.showTopic({QStringLiteral("frmWorking")});
    EXPECT_EQ(shown(help), QStringLiteral("show-working.html"));
}

TEST_F(HelpWindowTest, AManualThatMovedIsFoundAgain)
{
    // The engine's collection remembers where the manual was; the program's folder can move
    // (another installation, a new version beside the old).
    QTemporaryDir first;
    QTemporaryDir second;
    const QString before = QDir(first.path()).filePath(QStringLiteral("titrava.qch"));
    const QString after = QDir(second.path()).filePath(QStringLiteral("titrava.qch"));
    ASSERT_TRUE(QFile::copy(kManual, before));
    ASSERT_TRUE(QFile::copy(kManual, after));
    open(before);
    help_.reset();
    QFile::remove(before);

    HelpWindow& help = open(after);
    help.showTopic({QStringLiteral("frmTip")});
    EXPECT_EQ(shown(help), QStringLiteral("chemist-of-the-day.html"));
    EXPECT_TRUE(pageText(help).contains(QStringLiteral("Next Chemist")));
}

}  // namespace
}  // namespace titrava::testing
