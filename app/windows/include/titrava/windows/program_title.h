#pragma once
// The program's name and version as its windows and messages show them.

#include <QString>

namespace titrava {

inline const QString kProgramTitle = QStringLiteral("The Titrava");

// "Version " and the program's major, minor and revision numbers: "Version 2.0.8".
QString versionText();

}  // namespace titrava
