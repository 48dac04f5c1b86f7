// The main of every test program that needs a QApplication. It runs on the offscreen
// platform unless told otherwise, so that it also runs by hand without a display, keeps
// settings and caches in scratch folders so that the user's own are never read or written,
// reads the system's settings and a school's conventions from an empty one (a test may put its
// own there), and starts from the C number format.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (config.path() + "/system").toLocal8Bit());
    // Caches too (the manual's search index): never the user's, never shared between tests.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
