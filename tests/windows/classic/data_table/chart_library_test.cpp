// Without its chart library the data table window says so once and still lists the
// properties and the plotted data as text.
#include "fixtures.h"
#include <titrava/testing/chart_readback.h>
#include <titrava/testing/data_table_harness.h>
#include <windows/charts/chart_library.h>
#include <windows/common/flex_grid.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

// Each case gives the library path handed to the harness and a fragment that the one shown message
// must contain; `what` only labels failures through SCOPED_TRACE.
struct LibraryCase {
    const char* what;
    QString path;
    const char* reason;
};

TEST(ChartLibrary, UnusableLibraryIsReportedOnceAndTheDataStillShowAsText)
{
    // The junk file is written in an inner scope, so the QFile closes and its bytes are on disk
    // before any harness tries to load it.
    QTemporaryDir junkDir;
    const QString junk = QDir(junkDir.path()).filePath(QStringLiteral("libKurvex.so"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    const LibraryCase cases[] = {
        {"absent", QStringLiteral("/nonexistent/folder/libKurvex.so"), "could not be loaded"},
        {"not a library", junk, "could not be loaded"},
        {"relative path", QStringLiteral("libKurvex.so"), "is not absolute"},
        {"no entry point", QStringLiteral(NO_ENTRY_LIBRARY),
         "has no entry point DllGetClassObject"},
        {"class refused", QStringLiteral(REFUSING_LIBRARY), "refused the chart class"},
    };
    // Every case builds a fresh harness, so the one-message count starts again at zero for each
    // path.
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableHarness h(fixtureElements(), c.path);
        DataTableWindow& w = h.click(12);
        ASSERT_EQ(h.messages.shown.size(), 1u);
        const QString& message = h.messages.shown[0].text;
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.reason))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("listed as text")));
        // Without the library, none of the four chart controls is created, and chartNamed finds
        // nothing under any of their names.
        for (const char* name : {"Kurvex1", "Kurvex2", "Kurvex3", "Kurvex4"})
            EXPECT_EQ(chartNamed(w, name), nullptr) << name;
        EXPECT_EQ(control<FlexGrid>(w, "Fg1").rows(), 25);
        EXPECT_EQ(control<QLabel>(w, "Label1").text(), QStringLiteral("Magnesium, 12"));

        // Magnesium (12) is point 3 of period 3 (10 to 19) and point 2 of group 2 (4, 12, ...), so
        // both text lists must still be filled.
        control<QComboBox>(w, "Combo1").setCurrentIndex(0);
        control<QPushButton>(w, "Command2").click();
        EXPECT_TRUE(
            control<QLabel>(w, "Label6").text().contains(QStringLiteral("(3) Magnesium:1.2\n")));
        EXPECT_TRUE(
            control<QLabel>(w, "Label5").text().contains(QStringLiteral("(2) Magnesium:1.2\n")));

        // A new window of the same run says nothing more.
        h.closeWindow();
        // The same harness counts as the same run, so a second window for element 13 must not add
        // a message.
        h.click(13);
        EXPECT_EQ(h.messages.shown.size(), 1u);
    }
}

TEST(ChartLibrary, TheProgramsOwnLibraryLiesBesideIt)
{
    EXPECT_TRUE(QFileInfo(ChartLibrary::besideProgram()).isAbsolute());
    EXPECT_TRUE(ChartLibrary::besideProgram().endsWith(QStringLiteral("/libKurvex.so")));
    // Loading the library beside the built program must succeed, unlike every path in the other
    // test.
    EXPECT_TRUE(ChartLibrary::at(ChartLibrary::besideProgram()).loaded());
}

}  // namespace
}  // namespace titrava::testing
