#include <windows/common/arrow_key_grid.h>

#include <QAbstractButton>
#include <QKeyEvent>

#include <optional>

namespace titrava {

namespace {

bool isCell(const QAbstractButton* button)
{
    return !button->isHidden() && button->isEnabled();
}

}  // namespace

bool isGridKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

std::optional<int> gridDistance(const QPoint& from, const QPoint& to, int key)
{
    const bool sameRow = to.y() == from.y();
    const bool sameColumn = to.x() == from.x();
    switch (key) {
    case Qt::Key_Left:
        return sameRow && to.x() < from.x() ? std::optional(from.x() - to.x()) : std::nullopt;
    case Qt::Key_Right:
        return sameRow && to.x() > from.x() ? std::optional(to.x() - from.x()) : std::nullopt;
    case Qt::Key_Up:
        return sameColumn && to.y() < from.y() ? std::optional(from.y() - to.y()) : std::nullopt;
    case Qt::Key_Down:
        return sameColumn && to.y() > from.y() ? std::optional(to.y() - from.y()) : std::nullopt;
    case Qt::Key_Home:
        return sameRow && to.x() < from.x() ? std::optional(to.x()) : std::nullopt;
    case Qt::Key_End:
        return sameRow && to.x() > from.x() ? std::optional(-to.x()) : std::nullopt;
    default:
        return std::nullopt;
    }
}

ArrowKeyGrid::ArrowKeyGrid(QObject* owner, std::vector<QAbstractButton*> buttons)
    : QObject(owner), buttons_(std::move(buttons))
{
    for (QAbstractButton* button : buttons_)
        button->installEventFilter(this);
}

QAbstractButton* ArrowKeyGrid::neighbour(const QAbstractButton* from, int key) const
{
    QAbstractButton* best = nullptr;
    int bestDistance = 0;
    for (QAbstractButton* button : buttons_) {
        if (button == from || !isCell(button))
            continue;
        const std::optional<int> d = gridDistance(from->pos(), button->pos(), key);
        if (d && (best == nullptr || *d < bestDistance)) {
            best = button;
            bestDistance = *d;
        }
    }
    return best;
}

bool ArrowKeyGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (!isGridKey(key))
        return QObject::eventFilter(watched, event);
    if (QAbstractButton* next = neighbour(static_cast<QAbstractButton*>(watched), key))
        next->setFocus(Qt::OtherFocusReason);
    return true;  // at the edge of the table the focus stays
}

}  // namespace titrava
