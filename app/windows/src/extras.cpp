#include <titrava/windows/extras.h>

#include <titrava/windows/program_title.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cstdio>
#include <dlfcn.h>

namespace titrava {
namespace {

using Entry = const Extras* (*)();

const Extras* load(QString* failure)
{
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kExtrasFileName));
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
        *failure =
            QCoreApplication::translate(
                "Extras", "The manual, printing and SVG pictures are not available: %1 is not "
                          "the program's module.")
                .arg(QDir::toNativeSeparators(path));
        dlclose(handle);
        return nullptr;
    }
    return entry();
}

// Where the user looks: the windows when one is shown, else the terminal.
void tell(const QString& failure)
{
    bool shown = false;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown = shown || window->isVisible();
    if (shown)
        QMessageBox::warning(QApplication::activeWindow(), programTitle(), failure);
    else
        std::fprintf(stderr, "titrava: %s\n", failure.toLocal8Bit().constData());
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
