#pragma once
// The element explorer's periodic table: 118 cells that scale with the widget and the legend
// under them, all painted from one TablePicture. The table is one widget and one tab stop; its
// cells are reached by the arrow keys, and each is a button with its accessible name to
// assistive technology.

#include <windows/explorer/table_picture.h>

#include <QAccessible>
#include <QWidget>
#include <vector>

namespace titrava {

class PeriodicTableView : public QWidget {
    Q_OBJECT
public:
    explicit PeriodicTableView(QWidget* parent);
    ~PeriodicTableView() override;

    // Draws the table anew: a recolouring, a search, a selection. The picture is laid out when
    // it is next painted or asked for, once, at the size the view has then.
    void setDrawing(TableDrawing drawing);
    const TableDrawing& drawing() const { return drawing_; }
    const TablePicture& picture();

    // Element n's place in the view, and what its cell says to a screen reader and in its tool
    // tip ("Iron, 26, 1811 K").
    QRect cellRect(int n);
    QString cellName(int n) const;
    // The element whose cell is at `point`, or 0.
    int cellAt(QPoint point);
    // The cell the table's tab stop is on: the one last focused.
    int currentElement() const { return current_; }
    void focusCell(int n);
    // As a click on element n's cell.
    void activate(int n);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Clicked, or Enter or Space on its cell.
    void elementActivated(int n);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class PeriodicTableAccessible;
    void layOut();
    void makeCurrent(int n);
    void tellFocus();
    QAccessibleInterface* cellInterface(int n) const;

    TableDrawing drawing_;
    TablePicture picture_;
    bool stale_ = true;  // the picture is not yet of this drawing, size or palette
    int current_ = 1;
    int pressed_ = 0;  // the cell a mouse button went down on
    // Made when assistive technology first asks for a cell.
    mutable std::vector<QAccessible::Id> cellIds_;
};

}  // namespace titrava
