#include <windows/common/settings_files.h>

#include <windows/common/open_regular.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

namespace titrava {
namespace {

// QSettings(organisation, application) reads these two names in each settings folder.
QStringList settingsFilesIn(const QString& folder)
{
    return {folder + QStringLiteral("/titrava/titrava.conf"),
            folder + QStringLiteral("/titrava.conf")};
}

QStringList systemFolders()
{
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    QStringList folders = dirs.split(u':', Qt::SkipEmptyParts);
    if (folders.isEmpty())
        folders << QStringLiteral("/etc/xdg");
    return folders;
}

std::optional<SettingsProblem> problemOf(const QString& file)
{
    if (isSpecialFile(file))
        return SettingsProblem{file, true};
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    if (QSettings(file, QSettings::IniFormat).status() == QSettings::FormatError)
        return SettingsProblem{file, false};
    return std::nullopt;
}

// Settings of this run only, where a damaged or blocking file would otherwise be read or
// overwritten; removed at exit.
void redirect(QSettings::Scope scope)
{
    static QTemporaryDir folder;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, scope,
                           folder.path() + (scope == QSettings::UserScope
                                                ? QStringLiteral("/user")
                                                : QStringLiteral("/system")));
}

}  // namespace

QList<SettingsProblem> protectSettingsFiles()
{
    QList<SettingsProblem> problems;
    const auto check = [&problems](const QStringList& folders, QSettings::Scope scope) {
        bool found = false;
        for (const QString& folder : folders)
            for (const QString& file : settingsFilesIn(folder))
                if (const auto problem = problemOf(file)) {
                    problems << *problem;
                    found = true;
                }
        if (found)
            redirect(scope);
    };
    check({QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)},
          QSettings::UserScope);
    check(systemFolders(), QSettings::SystemScope);
    return problems;
}

QString settingsProblemText(const SettingsProblem& problem)
{
    return problem.special
               ? QCoreApplication::translate("Settings",
                                             "The settings file %1 is not a regular file, so no "
                                             "settings are read from it or saved in this session.")
                     .arg(problem.file)
               : QCoreApplication::translate("Settings",
                                             "The settings file %1 is damaged and cannot be read. "
                                             "It is left as it is, and no settings are saved in "
                                             "this session.")
                     .arg(problem.file);
}

}  // namespace titrava
