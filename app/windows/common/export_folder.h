#pragma once
// Where exports are saved: the file the user picks, starting in the folder the last export
// went to (kept in the per-user settings), and the write that tells the user when it fails.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace titrava {

class MessageBoxes;
class SaveFileChooser;

// The documents folder until something was saved.
QString lastExportFolder();
void rememberExportFolder(const QString& savedFile);

// The file picked through `chooser` (the file dialog when null), offered as `name` in the
// last export folder, which then becomes the picked file's folder; `filter` is set to the
// filter it was picked with. Empty when the user cancelled.
QString chooseExportFile(SaveFileChooser* chooser, QWidget* parent, const QString& title,
                         const QString& name, const QStringList& filters, QString* filter);

// The file with `suffix` added when its name has none.
QString withSuffix(const QString& file, const QString& suffix);

// Writes the file whole or not at all; a failure is told in a message box over `parent`.
bool writeExportFile(MessageBoxes& messages, QWidget* parent, const QString& file,
                     const QByteArray& bytes);

}  // namespace titrava
