#include <windows/common/window_place.h>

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

// Beside the place: a maximized window opens maximized, and comes back to its place when it
// is restored.
QString maximizedKey(const QString& key)
{
    return key + QStringLiteral("/Maximized");
}

}  // namespace

void restoreWindowPlace(QWidget& window, const QString& key, QSize defaultSize)
{
    const QSettings settings = programSettings();
    const QRect stored = settings.value(key).toRect();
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
    if (settings.value(maximizedKey(key)).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void storeWindowPlace(const QWidget& window, const QString& key)
{
    QSettings settings = programSettings();
    settings.setValue(maximizedKey(key), window.isMaximized());
    // A maximized window's size is the screen's; the place it had before is kept.
    if (!window.isMaximized())
        settings.setValue(key, QRect(window.pos(), window.size()));
}

}  // namespace titrava
