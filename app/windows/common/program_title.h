#pragma once
// The program's name and version as its windows and messages show them.

#include <QString>

namespace titrava {

// "The Titrava", as message boxes and the about box are titled, in the user's language.
QString programTitle();

// "Version " and the program's major, minor and revision numbers: "Version 2.0.8".
QString versionText();

}  // namespace titrava
