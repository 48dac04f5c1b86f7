#include <windows/charts/chart_library.h>

#include <windows/common/open_regular.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>
#include <memory>

namespace titrava {

using namespace kurvex::com;

ChartLibrary& ChartLibrary::at(const QString& path)
{
    static std::map<QString, std::unique_ptr<ChartLibrary>> opened;
    auto& slot = opened[path];
    if (!slot)
        slot.reset(new ChartLibrary(path));
    return *slot;
}

QString ChartLibrary::besideProgram()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(libraryFileName));
}

ChartLibrary::ChartLibrary(const QString& path) : path_(path)
{
    // Only an absolute path: the loader must never search the working directory or a path list.
    if (!QFileInfo(path).isAbsolute()) {
        failure_ = QCoreApplication::translate("ChartLibrary",
                                               "The chart library path \"%1\" is not absolute.")
                       .arg(path);
        return;
    }
    // dlopen would wait for ever on a FIFO put in the library's place.
    if (isSpecialFile(path)) {
        failure_ = QCoreApplication::translate("ChartLibrary",
                                               "The chart library %1 is not a regular file.")
                       .arg(path);
        return;
    }
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        failure_ = QCoreApplication::translate("ChartLibrary",
                                               "The chart library %1 could not be loaded: %2")
                       .arg(path, QString::fromLocal8Bit(dlerror()));
        return;
    }
    getClassObject_ =
        reinterpret_cast<KurvexGetClassObjectFn>(dlsym(handle, entry::getClassObject));
    if (getClassObject_ == nullptr) {
        failure_ = QCoreApplication::translate("ChartLibrary",
                                               "The chart library %1 has no entry point %2.")
                       .arg(path, QString::fromLatin1(entry::getClassObject));
        dlclose(handle);
    }
}

ClassFactory* ChartLibrary::classFactory()
{
    if (!loaded())
        return nullptr;
    ClassFactory* factory = nullptr;
    const Status s =
        getClassObject_(&kurvexClassId, &ClassFactory::iid, reinterpret_cast<void**>(&factory));
    if (failed(s) || factory == nullptr) {
        failure_ =
            QCoreApplication::translate(
                "ChartLibrary", "The chart library %1 refused the chart class (status 0x%2).")
                .arg(path_)
                .arg(static_cast<std::uint32_t>(s), 8, 16, QLatin1Char('0'));
        return nullptr;
    }
    return factory;
}

bool ChartLibrary::firstReportOfFailure()
{
    const bool first = !reported_;
    reported_ = true;
    return first;
}

}  // namespace titrava
