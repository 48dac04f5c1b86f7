#pragma once
// QFile's side of openRegularFile: a file read at start-up or on demand is opened only when it
// is a regular file, so that a FIFO or a device in its place cannot block the program.

#include <QFile>

namespace titrava {

// Opens the file named by `file` read-only; false when it cannot be opened or is no regular
// file.
bool openRegular(QFile& file);

// Whether the path names something other than a regular file (a FIFO, a device, a folder);
// false for a missing file. For files that Qt opens itself, checked before it does.
bool isSpecialFile(const QString& path);

}  // namespace titrava
