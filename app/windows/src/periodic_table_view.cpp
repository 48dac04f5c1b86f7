#include <titrava/windows/periodic_table_view.h>

#include <titrava/logic/element_table.h>
#include <titrava/windows/arrow_key_grid.h>
#include <titrava/windows/explorer_drawing.h>

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace titrava {

ElementCell::ElementCell(int n, QWidget* parent) : QAbstractButton(parent), n_(n)
{
    setObjectName(QStringLiteral("cell(%1)").arg(n));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::ClickFocus);
}

void ElementCell::showGroup(const PictureGroup* group)
{
    group_ = group;
    update();
}

// The view paints the cells, all with one painter; a cell adds only its focus frame.
void ElementCell::paintEvent(QPaintEvent*)
{
    if (group_ == nullptr)
        return;
    if (hasFocus() && !group_->texts.empty()) {
        QPainter painter(this);
        painter.translate(-pos());
        // In the cell's own text colour, which is readable on its fill.
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal inset = std::max(3.0, 0.1 * width());
        painter.setPen(
            QPen(group_->texts.front().colour, std::max(1.5, 0.03 * width()), Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(group_->bounds.adjusted(inset, inset, -inset, -inset));
    }
}

void ElementCell::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ElementCell::focusInEvent(QFocusEvent* event)
{
    if (auto* view = qobject_cast<PeriodicTableView*>(parentWidget()))
        view->makeCurrent(this);
    QAbstractButton::focusInEvent(event);
}

PeriodicTableView::PeriodicTableView(QWidget* parent) : QWidget(parent)
{
    std::vector<QAbstractButton*> buttons;
    for (int n = 1; n <= kElementCount; ++n) {
        auto* cell = new ElementCell(n, this);
        connect(cell, &QAbstractButton::clicked, this, [this, n] { emit elementActivated(n); });
        cells_.push_back(cell);
        buttons.push_back(cell);
    }
    new ArrowKeyGrid(this, std::move(buttons));
    makeCurrent(cells_.front());
}

ElementCell* PeriodicTableView::cell(int n) const
{
    return n >= 1 && n <= kElementCount ? cells_[static_cast<std::size_t>(n - 1)] : nullptr;
}

ElementCell* PeriodicTableView::currentCell() const
{
    return current_;
}

// One tab stop for the whole table, on the cell last focused: Tab passes the table in one step
// and comes back to where the user was.
void PeriodicTableView::makeCurrent(ElementCell* cell)
{
    if (current_ == cell)
        return;
    if (current_ != nullptr)
        current_->setFocusPolicy(Qt::ClickFocus);
    current_ = cell;
    current_->setFocusPolicy(Qt::StrongFocus);
}

void PeriodicTableView::setDrawing(TableDrawing drawing)
{
    drawing_ = std::move(drawing);
    redraw();
}

void PeriodicTableView::redraw()
{
    if (drawing_.symbols.empty())
        return;
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    const QPalette& colours = palette();
    drawing_.background = colours.color(QPalette::Window);
    drawing_.foreground = colours.color(QPalette::WindowText);
    drawing_.selection = colours.color(QPalette::Highlight);
    picture_ = drawTable(drawing_, QSizeF(size()));
    for (int n = 1; n <= kElementCount; ++n) {
        ElementCell* cell = cells_[static_cast<std::size_t>(n - 1)];
        const PictureGroup& group = picture_.cells[static_cast<std::size_t>(n - 1)];
        const QRect place = group.bounds.toAlignedRect();
        if (cell->geometry() != place)
            cell->setGeometry(place);
        cell->showGroup(&group);
        const QString name = cellAccessibleName(drawing_, n);
        if (cell->accessibleName() != name) {
            cell->setAccessibleName(name);
            cell->setToolTip(name);
        }
    }
    update();
}

QSize PeriodicTableView::sizeHint() const
{
    return QSize(1000, 760);
}

QSize PeriodicTableView::minimumSizeHint() const
{
    return QSize(300, 200);
}

void PeriodicTableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void PeriodicTableView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        redraw();
}

void PeriodicTableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (drawing_.symbols.empty())
        return;
    const QRect dirty = event->rect();
    for (const PictureGroup& cell : picture_.cells)
        if (dirty.intersects(cell.bounds.toAlignedRect()))
            paintGroup(painter, cell, picture_.palette);
    paintGroup(painter, picture_.legend, picture_.palette);
}

}  // namespace titrava
