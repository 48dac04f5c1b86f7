#pragma once
// The element explorer's periodic table: 118 cells that scale with the widget, each its own
// focusable button with an accessible name, and the legend under them, all painted from one
// TablePicture.

#include <titrava/windows/table_picture.h>

#include <QAbstractButton>
#include <QWidget>
#include <vector>

namespace titrava {

class ArrowKeyGrid;

class ElementCell : public QAbstractButton {
    Q_OBJECT
public:
    ElementCell(int n, QWidget* parent);
    int atomicNumber() const { return n_; }
    // The part of the picture it stands for; kept by the view, which paints it.
    void showGroup(const PictureGroup* group);
    const PictureGroup* group() const { return group_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int n_;
    const PictureGroup* group_ = nullptr;
};

class PeriodicTableView : public QWidget {
    Q_OBJECT
public:
    explicit PeriodicTableView(QWidget* parent);

    // Draws the table anew at the widget's size: a recolouring, a search, a selection. A view
    // that is not shown draws when it shows, once, at the size it shows in.
    void setDrawing(TableDrawing drawing);
    const TableDrawing& drawing() const { return drawing_; }
    const TablePicture& picture() const { return picture_; }
    ElementCell* cell(int n) const;
    // The cell the table's tab stop is on: the one last focused.
    ElementCell* currentCell() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Clicked, or Enter or Space on its cell.
    void elementActivated(int n);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();
    void makeCurrent(ElementCell* cell);
    friend class ElementCell;

    TableDrawing drawing_;
    TablePicture picture_;
    std::vector<ElementCell*> cells_;
    ElementCell* current_ = nullptr;
    bool stale_ = false;  // the drawing changed while the view was not shown
};

}  // namespace titrava
