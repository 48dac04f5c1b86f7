#include <windows/common/painted_controls.h>

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace titrava {

bool isEnterKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QRect CaptionButton::captionArea(const QRect& button)
{
    return button.adjusted(3, 2, -3, -2);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = captionArea(rect());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

// Outside a dialog a push button ignores Enter; here Enter presses the focused button, so
// that it never reaches the window's own default button instead.
void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event) && isEnabled()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The caption sits 6 pixels in from either side, with 2 pixels of edge cleared either side.
QSize CaptionFrame::captionRoom(const QSize& frame)
{
    return {frame.width() - 12 - 4, frame.height()};
}

QSize CaptionFrame::captionSize(const QFontMetrics& metrics, const QString& caption)
{
    return {metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))), metrics.height()};
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const int width = captionSize(metrics, title()).width() + 4;
    const QRect caption(6, 0, std::min(width, rect().width() - 12), metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

}  // namespace titrava
