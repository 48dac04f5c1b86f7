#pragma once
// Arrow keys move the focus through buttons laid out in rows and columns, as they are placed:
// left and right along the row, up and down the column, skipping empty cells; Home and End go
// to the first and last button of the row. Hidden and disabled buttons are empty cells.

#include <QObject>
#include <optional>
#include <vector>

class QAbstractButton;
class QPoint;

namespace titrava {

// Left, Right, Up, Down, Home and End: the keys that move through a grid.
bool isGridKey(int key);

// How far `to` lies from `from` along the key's direction, when it lies that way in the same
// row or column; the smallest distance wins. Home and End look for the farthest instead.
std::optional<int> gridDistance(const QPoint& from, const QPoint& to, int key);

class ArrowKeyGrid : public QObject {
    Q_OBJECT
public:
    ArrowKeyGrid(QObject* owner, std::vector<QAbstractButton*> buttons);

    // The button the key moves the focus to from `from`, or null when there is none.
    QAbstractButton* neighbour(const QAbstractButton* from, int key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QAbstractButton*> buttons_;
};

}  // namespace titrava
