#pragma once
// Finding and starting the system's information tool for the about box.

#include <QString>
#include <QStringList>

namespace titrava {

class KeyStore;
class ProgramLauncher;

struct SysInfoSearch {
    // Tried in order on the search path when the key store names no tool by absolute path.
    QStringList candidates = {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo"),
                              QStringLiteral("gnome-system-monitor")};
    QStringList searchPaths;  // empty: the PATH of the environment; relative folders are skipped
};

// Starts the tool, only ever by an absolute path; false when none could be found or started.
bool startSysInfoTool(const KeyStore& keys, ProgramLauncher& launcher, const SysInfoSearch& search);

}  // namespace titrava
