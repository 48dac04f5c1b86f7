#pragma once
// What every window of its own family shares: the name it was designed with, the program's
// services, and texts and colours that follow the language and the desktop's palette.

#include <windows/common/window_services.h>

#include <QWidget>

namespace titrava {

class ProgramWindow : public QWidget {
    Q_OBJECT
protected:
    // Owned by (shown above) `owner`, named `name` (tests and F1 find it by it).
    ProgramWindow(const WindowServices& services, QWidget* owner, Qt::WindowFlags flags,
                  const char* name);

    // Every text the window shows; set again whenever the language changes.
    virtual void setTexts() = 0;
    // What the window colours from its palette; again whenever the palette changes, as when the
    // desktop is switched to dark.
    virtual void followPalette();
    void changeEvent(QEvent* event) override;

    WindowServices services_;
};

}  // namespace titrava
