#include <windows/common/extras.h>

#include <logic/text/shown_text.h>
#include <windows/common/open_regular.h>
#include <windows/common/program_title.h>
#include <windows/common/text_bridge.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <dlfcn.h>
#include <iostream>

namespace titrava {
namespace {

using Entry = const Extras* (*)();

const Extras* load(QString* failure)
{
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kExtrasFileName));
    const QString notOurs =
        QCoreApplication::translate("Extras", "The manual, printing and SVG pictures are not "
                                              "available: %1 is not the program's module.")
            .arg(QDir::toNativeSeparators(path));
    // dlopen would wait for ever on a FIFO in the module's place.
    if (isSpecialFile(path)) {
        *failure = notOurs;
        return nullptr;
    }
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        *failure =
            QCoreApplication::translate(
                "Extras", "The manual, printing and SVG pictures are not available: %1 could not "
                          "be loaded (%2).")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kExtrasEntry));
    if (entry == nullptr) {
        *failure = notOurs;
        dlclose(handle);
        return nullptr;
    }
    return entry();
}

// Where the user looks: the windows when one is shown, else the terminal.
void tell(const QString& failure)
{
    bool shown = false;
    // Offscreen (the command line's pictures, tests) nobody could answer a modal box.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown = shown || window->isVisible();
    if (shown)
        QMessageBox::warning(QApplication::activeWindow(), programTitle(), failure);
    else
        printError(std::cerr, plainText(failure));
}

}  // namespace

const Extras* extras()
{
    static QString failure;
    static const Extras* const loaded = load(&failure);
    if (loaded == nullptr)
        tell(failure);
    return loaded;
}

}  // namespace titrava
