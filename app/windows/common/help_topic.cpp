#include <windows/common/help_topic.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace titrava {
namespace {

QString topicProperty(const QWidget& widget)
{
    return widget.property(kHelpTopicProperty).toString();
}

// "Command1(26)" is one of the array "Command1".
QString designName(const QWidget& widget)
{
    QString name = widget.objectName();
    if (const auto bracket = name.indexOf(QLatin1Char('(')); bracket > 0)
        name.truncate(bracket);
    return name;
}

bool isF1(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

QStringList helpTopicsFor(const QWidget& focus)
{
    const QWidget& window = *focus.window();
    const QString windowName = window.objectName();
    QStringList topics;
    const auto add = [&topics](const QString& topic) {
        if (!topic.isEmpty() && !topics.contains(topic))
            topics.append(topic);
    };
    for (const QWidget* w = &focus; w != nullptr && w != &window; w = w->parentWidget()) {
        add(topicProperty(*w));
        const QString name = designName(*w);
        // Qt's own parts (qt_scrollarea_viewport) are no controls of ours.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !windowName.isEmpty())
            add(windowName + QLatin1Char('.') + name);
    }
    add(topicProperty(window));
    add(windowName);
    return topics;
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Under a modal message the manual could be opened but not used.
    if (!isF1(*event) || !watched->isWidgetType() || QApplication::activeModalWidget() != nullptr)
        return false;
    // Claimed before it could be a shortcut, then answered when it arrives as a key press.
    event->accept();
    // The key goes to the focused control first, so that is the one that asks.
    if (event->type() == QEvent::KeyPress)
        emit helpRequested(helpTopicsFor(*static_cast<QWidget*>(watched)));
    return true;
}

}  // namespace titrava
