#include <titrava/windows/window_place.h>

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace titrava {
namespace {

QSettings programSettings()
{
    return QSettings(QStringLiteral("titrava"), QStringLiteral("titrava"));
}

// A frame drawn by the window manager around the client area; what it adds is unknown until
// the window is shown, so this much is kept free: a title bar above, a border elsewhere.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

}  // namespace

void restoreWindowPlace(QWidget& window, const QString& key, QSize defaultSize)
{
    const QRect stored = programSettings().value(key).toRect();
    QRect place = stored.isValid() ? stored : QRect(window.pos(), defaultSize);
    QScreen* screen = QGuiApplication::screenAt(place.center());
    if (screen == nullptr)
        screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry().marginsRemoved(kFrameAllowance);
    place.setSize(place.size().boundedTo(area.size()).expandedTo(window.minimumSizeHint()));
    // A window larger than the area still starts at its top left corner.
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() - place.width() + 1)));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() - place.height() + 1)));
    window.resize(place.size());
    if (stored.isValid() || !area.contains(QRect(window.pos(), place.size())))
        window.move(place.topLeft());
}

void storeWindowPlace(const QWidget& window, const QString& key)
{
    programSettings().setValue(key, QRect(window.pos(), window.size()));
}

}  // namespace titrava
