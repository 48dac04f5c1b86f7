#pragma once
// A window the program opens from its menus, one instance at a time: opened again it comes to
// the front, Esc closes it, and it opens where it was last closed, or at its designed place
// when it is laid out in twips.

#include <windows/common/program_window.h>

#include <QSize>
#include <QString>

namespace titrava {

class LayoutWindow : public ProgramWindow {
    Q_OBJECT
public:
    // The load step; true: the window stays.
    virtual bool load() { return true; }

public slots:
    // Shows the window, or brings it to the front when it is open already, with the focus.
    void showAndRaise();

protected:
    // A window of its own, shown above `owner`.
    LayoutWindow(const WindowServices& services, QWidget* owner, const char* name);

    // Opens at the size and place it was last closed with, kept under `key`; `firstSize` until
    // then. Called once its layout is built, before it is first shown.
    void keepPlace(const QString& key, QSize firstSize);
    // So many average characters wide and lines high in the window's font.
    QSize textSize(int characters, int lines) const;
    // Once showAndRaise has brought it up: where the focus goes, what is brought up to date.
    // `opening`: it was not shown before.
    virtual void raised(bool opening);

    void closeEvent(QCloseEvent* event) override;
    // Reaches the window only when no control took it: a cell being edited keeps its Esc.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString placeKey_;  // empty: the designed place
};

}  // namespace titrava
