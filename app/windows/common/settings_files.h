#pragma once
// The settings files are checked before anything reads them: one that is not a regular file
// (a FIFO would block every read) or that is not in the settings format is neither read nor
// written in this run, and the user is told why their settings are not kept.

#include <QString>
#include <QStringList>

namespace titrava {

struct SettingsProblem {
    QString file;
    bool special = false;  // else damaged
};

// Checks the user's and the system's settings files; for each scope with a problem, the
// settings of this run go to a fresh empty folder instead. Call before any QSettings is made.
QList<SettingsProblem> protectSettingsFiles();

// The message for the user, in their language.
QString settingsProblemText(const SettingsProblem& problem);

}  // namespace titrava
