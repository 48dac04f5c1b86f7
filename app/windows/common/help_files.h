#pragma once
// Where the manual is and where the help engine keeps its own files for this user.

#include <QString>
#include <QStringList>

namespace titrava {

struct HelpFiles {
    QString manual;            // the compressed help file
    QString collectionFolder;  // the engine's collection and search index, written at first use
};

// The manual beside the program (manual/titrava.qch, or manual/titrava.<language>.qch for the
// first of `languages` that has one: "de-AT" tries de_AT, then de) and a folder of the
// user's cache for the engine.
HelpFiles standardHelpFiles(const QString& programDir, const QStringList& languages);

}  // namespace titrava
