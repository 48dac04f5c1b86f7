#include <windows/common/sys_info.h>

#include <windows/common/key_store.h>
#include <windows/common/services.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace titrava {

namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolDirKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kToolFile = QStringLiteral("MSINFO32.EXE");

// Only absolute folders: a relative entry (".", or an empty one) would run whatever program
// of that name lies in the current folder.
QStringList absoluteFolders(const SysInfoSearch& search)
{
    const QStringList given = search.searchPaths.isEmpty()
                                  ? QString::fromLocal8Bit(qgetenv("PATH")).split(u':')
                                  : search.searchPaths;
    QStringList absolute;
    for (const QString& folder : given)
        if (QDir::isAbsolutePath(folder))
            absolute.append(folder);
    return absolute;
}

bool startFromSearchPath(ProgramLauncher& launcher, const SysInfoSearch& search)
{
    const QStringList folders = absoluteFolders(search);
    // With no folder findExecutable would search PATH itself, relative entries included.
    if (folders.isEmpty())
        return false;
    for (const QString& name : search.candidates) {
        const QString found = QStandardPaths::findExecutable(name, folders);
        if (!found.isEmpty())
            return launcher.start(found, {});
    }
    return false;
}

}  // namespace

bool startSysInfoTool(const KeyStore& keys, ProgramLauncher& launcher, const SysInfoSearch& search)
{
    QString value;
    // A named tool is started as named, without checking that it exists; a relative name
    // would depend on the current folder, so it counts as no name.
    if (getKeyValue(keys, kKeyRootLocalMachine, kToolKey, QStringLiteral("PATH"), value) &&
        QDir::isAbsolutePath(value))
        return launcher.start(value, {});
    if (getKeyValue(keys, kKeyRootLocalMachine, kToolDirKey, QStringLiteral("MSINFO"), value) &&
        QDir::isAbsolutePath(value)) {
        const QString tool = QDir(value).filePath(kToolFile);
        return QFileInfo::exists(tool) && launcher.start(tool, {});
    }
    return startFromSearchPath(launcher, search);
}

}  // namespace titrava
