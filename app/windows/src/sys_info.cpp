#include <titrava/windows/sys_info.h>

#include <titrava/windows/key_store.h>
#include <titrava/windows/services.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace titrava {

namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolDirKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kToolFile = QStringLiteral("MSINFO32.EXE");

bool startFromSearchPath(ProgramLauncher& launcher, const SysInfoSearch& search)
{
    for (const QString& name : search.candidates) {
        const QString found = QStandardPaths::findExecutable(name, search.searchPaths);
        if (!found.isEmpty())
            return launcher.start(found, {});
    }
    return false;
}

}  // namespace

bool StartSysInfoTool(const KeyStore& keys, ProgramLauncher& launcher, const SysInfoSearch& search)
{
    QString value;
    // A named tool is started as named, without checking that it exists.
    if (GetKeyValue(keys, kKeyRootLocalMachine, kToolKey, QStringLiteral("PATH"), value))
        return launcher.start(value, {});
    if (GetKeyValue(keys, kKeyRootLocalMachine, kToolDirKey, QStringLiteral("MSINFO"), value)) {
        const QString tool = QDir(value).filePath(kToolFile);
        return QFileInfo::exists(tool) && launcher.start(tool, {});
    }
    return startFromSearchPath(launcher, search);
}

}  // namespace titrava
