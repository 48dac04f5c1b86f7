#include <windows/common/settings_files.h>

#include <windows/common/open_regular.h>

#include <logic/files/regular_file.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <unistd.h>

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

// Qt tells a value it cannot read (a type of another program) on the terminal, in its own
// words; the keys are collected instead, and the rest of Qt's messages pass.
QtMessageHandler passedOn = nullptr;
bool valueRefused = false;

void noteRefusedValue(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QVariant::load")))
        valueRefused = true;
    else if (passedOn != nullptr)
        passedOn(type, context, message);
}

// Read here first, so that Qt's cache of the file holds the values read and says nothing when
// the program asks for them again.
QList<SettingsProblem> unreadableValues(const QString& file)
{
    QList<SettingsProblem> problems;
    valueRefused = false;
    passedOn = qInstallMessageHandler(noteRefusedValue);
    QSettings settings(file, QSettings::IniFormat);
    // Qt reads the values with the keys; one it refused is left invalid.
    const QStringList keys = settings.allKeys();
    qInstallMessageHandler(passedOn);
    if (!valueRefused)
        return problems;
    for (const QString& key : keys)
        if (!settings.value(key).isValid())
            problems << SettingsProblem{file, SettingsProblem::Kind::BadValue, key};
    return problems;
}

QList<SettingsProblem> problemsOf(const QString& file)
{
    using Kind = SettingsProblem::Kind;
    if (isSpecialFile(file))
        return {{file, Kind::Special, {}}};
    if (!QFileInfo(file).isFile())
        return {};
    const OpenedFile opened = openRegularFile(QFile::encodeName(file).toStdString());
    if (opened.fd < 0)
        return {{file, opened.notRegular ? Kind::Special : Kind::Unreadable, {}}};
    ::close(opened.fd);
    if (QSettings(file, QSettings::IniFormat).status() == QSettings::FormatError)
        return {{file, Kind::Damaged, {}}};
    return unreadableValues(file);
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
        bool kept = true;
        for (const QString& folder : folders)
            for (const QString& file : settingsFilesIn(folder))
                for (const SettingsProblem& problem : problemsOf(file)) {
                    problems << problem;
                    kept = kept && problem.kind == SettingsProblem::Kind::BadValue;
                }
        if (!kept)
            redirect(scope);
    };
    check({QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)},
          QSettings::UserScope);
    check(systemFolders(), QSettings::SystemScope);
    return problems;
}

QString settingsProblemText(const SettingsProblem& problem)
{
    switch (problem.kind) {
    case SettingsProblem::Kind::Special:
        return QCoreApplication::translate("Settings",
                                           "The settings file %1 is not a regular file, so no "
                                           "settings are read from it or saved in this session.")
            .arg(problem.file);
    case SettingsProblem::Kind::Unreadable:
        return QCoreApplication::translate("Settings",
                                           "The settings file %1 may not be read, so no settings "
                                           "are read from it or saved in this session. Give "
                                           "yourself permission to read and write it.")
            .arg(problem.file);
    case SettingsProblem::Kind::BadValue:
        return QCoreApplication::translate("Settings",
                                           "The setting %1 in %2 holds a value that cannot be "
                                           "read, so its default is used.")
            .arg(problem.key, problem.file);
    case SettingsProblem::Kind::Damaged:
        break;
    }
    return QCoreApplication::translate("Settings",
                                       "The settings file %1 is damaged and cannot be read. "
                                       "It is left as it is, and no settings are saved in "
                                       "this session.")
        .arg(problem.file);
}

}  // namespace titrava
