#pragma once
// The settings files are checked before anything reads them: one that is not a regular file
// (a FIFO would block every read), that may not be read or that is not in the settings format
// is neither read nor written in this run, and the user is told why their settings are not
// kept. A setting whose value Qt cannot read is told too; its default is used.

#include <QString>
#include <QStringList>

namespace titrava {

struct SettingsProblem {
    enum class Kind { Special, Unreadable, Damaged, BadValue };
    QString file;
    Kind kind = Kind::Damaged;
    QString key;  // the setting of a BadValue
};

// Checks the user's and the system's settings files; for each scope with a problem, the
// settings of this run go to a fresh empty folder instead. Call before any QSettings is made.
QList<SettingsProblem> protectSettingsFiles();

// The message for the user, in their language.
QString settingsProblemText(const SettingsProblem& problem);

}  // namespace titrava
