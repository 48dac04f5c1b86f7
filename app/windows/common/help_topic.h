#pragma once
// F1: which topics of the manual the focused control asks for, and the key itself, heard in
// every window of the program.

#include <QObject>
#include <QStringList>

class QWidget;

namespace titrava {

// The dynamic property that names a control's or a window's topic outright, where its name
// alone does not say it (the periodic table's mode).
inline constexpr char kHelpTopicProperty[] = "helpTopic";

// The topics for F1 on `focus`, the most particular first: each control from `focus` out to
// its window by its "helpTopic" property and as "window.control" by their object names (a
// control array's "Command1(26)" as "Command1"), then the window's own property and its name.
QStringList helpTopicsFor(const QWidget& focus);

// Hears F1 anywhere in the application before any shortcut does, so that F1 asks for the
// focused control's topic in every window, the main window included.
class HelpKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void helpRequested(const QStringList& topics);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace titrava
