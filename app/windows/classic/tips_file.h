#pragma once
// Reading the "Chemist of the Day" tips file, apart from the window that shows the tips.

#include <QString>
#include <QStringList>

#include <optional>

namespace titrava {

// The tips, one per line; a line ends at CR, CR LF or LF, and the last needs no end.
QStringList tipLinesOf(const QString& text);

// The tips of the file at path, decoded in the system's encoding after a UTF-8 byte-order
// mark. Nothing when the path is empty, names no plain file, cannot be read, or the file
// holds no tip (it is empty or all its lines are blank): the window then says how to make one.
std::optional<QStringList> readTipsFile(const QString& path);

}  // namespace titrava
