#include <titrava/testing/window_lookup.h>

namespace titrava::testing {

namespace {

// Another of the program's windows, with controls of its own; menus and lists that pop up
// belong to the window that shows them.
bool isOwnWindow(const QObject* child)
{
    const auto* widget = qobject_cast<const QWidget*>(child);
    return widget != nullptr &&
           (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

QObject* search(const QObject& parent, const QString& name, const QMetaObject& type)
{
    for (QObject* child : parent.children()) {
        if (isOwnWindow(child))
            continue;
        if (child->objectName() == name && type.cast(child) != nullptr)
            return child;
        if (QObject* found = search(*child, name, type))
            return found;
    }
    return nullptr;
}

}  // namespace

QWidget* findWindowNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

QObject* findControl(const QWidget& window, const QString& name, const QMetaObject& type)
{
    return search(window, name, type);
}

}  // namespace titrava::testing
