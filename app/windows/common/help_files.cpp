#include <windows/common/help_files.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace titrava {
namespace {

// The manual's source language: its file has no language in its name.
const QString kSourceLanguage = QStringLiteral("en");

// The translated manual for the first language that has one, or the source's.
QString manualFile(const QDir& folder, const QStringList& languages)
{
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        QStringList tried{language};
        if (const auto underscore = language.indexOf(QLatin1Char('_')); underscore > 0)
            tried.append(language.left(underscore));
        for (const QString& name : tried) {
            if (name == kSourceLanguage)
                return folder.filePath(QStringLiteral("titrava.qch"));
            const QString translated = folder.filePath(QStringLiteral("titrava.%1.qch").arg(name));
            if (QFileInfo(translated).isFile())
                return translated;
        }
    }
    return folder.filePath(QStringLiteral("titrava.qch"));
}

}  // namespace

HelpFiles standardHelpFiles(const QString& programDir, const QStringList& languages)
{
    const QDir folder(QDir(programDir).filePath(QStringLiteral("manual")));
    return {manualFile(folder, languages),
            QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                .filePath(QStringLiteral("manual"))};
}

}  // namespace titrava
