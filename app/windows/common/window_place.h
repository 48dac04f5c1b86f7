#pragma once
// Where a window of Qt layouts opens: its size and place from the last run, each window under
// a settings key of its own, always whole on the screen it opens on.

#include <QSize>
#include <QString>

class QWidget;

namespace titrava {

// Gives the window the size and place stored under key (defaultSize where none is stored),
// shrunk and moved as little as needed to lie whole within the available area of the screen
// it lies on; maximized when it was left maximized. Call once its layout is built, before it
// is first shown.
void restoreWindowPlace(QWidget& window, const QString& key, QSize defaultSize);

// Stores the window's size and place under key, for the next time it opens; of a maximized
// window only that it is maximized (under key/Maximized), its place before kept.
void storeWindowPlace(const QWidget& window, const QString& key);

}  // namespace titrava
