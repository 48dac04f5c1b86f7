#pragma once
// A list label in a picture box that scrolls when its text is longer than the room above the
// box's caption: a scroll bar at the box's right edge, and the mouse wheel anywhere over the
// box, charts included, since they let mouse events through. The charts stay where they are.

#include <QObject>
#include <QRect>

class QLabel;
class QScrollBar;
class QWidget;

namespace titrava {

class ListScroller : public QObject {
    Q_OBJECT
public:
    // Moves `list` into a clipping view at the top left of `picture`, `roomHeight` twips high,
    // beneath everything the box gets later.
    ListScroller(QWidget* picture, QLabel* list, int roomHeight);

    // The scroller that `list` was given to, if any.
    static ListScroller* of(const QLabel* list);

    QLabel* list() const { return list_; }
    // The clipping view and the scroll bar: a picture of the box shows the list whole instead.
    bool isOwnPart(const QWidget* widget) const;
    QRect room() const;
    // How much longer the list is than its room.
    int hiddenHeight() const;
    // After the list's text changed: the list is as long as its text, shown from its title.
    // Lays the text out once.
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBar();

    QWidget* view_;
    QLabel* list_;
    QScrollBar* bar_;
};

}  // namespace titrava
