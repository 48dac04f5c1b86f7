#pragma once
// Finding the program's windows and their controls the way a user's tools do: by the names
// they carry (objectName), never through a window's own members.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <stdexcept>

namespace titrava::testing {

// The window of that name, or null when it does not exist (a closed window is gone once the
// deferred deletions ran).
QWidget* findWindowNamed(const QString& name);

template <class Window = QWidget>
Window* findWindow(const QString& name)
{
    return qobject_cast<Window*>(findWindowNamed(name));
}

// The control of that name and type on the window itself, not on a window it owns (a dialog
// is a child of its owner); null when there is none.
QObject* findControl(const QWidget& window, const QString& name, const QMetaObject& type);

template <class Control>
Control* findControl(const QWidget& window, const QString& name)
{
    return static_cast<Control*>(findControl(window, name, Control::staticMetaObject));
}

// As findControl, but a missing control fails the test (as an exception GoogleTest reports).
template <class Control>
Control& control(const QWidget& window, const QString& name)
{
    if (Control* found = findControl<Control>(window, name))
        return *found;
    throw std::runtime_error("no " + std::string(Control::staticMetaObject.className()) + " \"" +
                             name.toStdString() + "\" on " + window.objectName().toStdString());
}

}  // namespace titrava::testing
