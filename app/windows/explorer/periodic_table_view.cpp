#include <windows/explorer/periodic_table_view.h>

#include <logic/elements/element_table.h>
#include <windows/common/arrow_key_grid.h>
#include <windows/explorer/explorer_drawing.h>

#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace titrava {

// One cell to assistive technology: a button named as its tool tip, which can be pressed.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CellAccessible(PeriodicTableView* view, int n) : view_(view), n_(n) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return view_ && t == QAccessible::Name ? view_->cellName(n_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!view_)
            return {};
        const QRect place = view_->cellRect(n_);
        return QRect(view_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = view_ && view_->hasFocus() && view_->currentElement() == n_;
        state.invisible = !view_ || !view_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (view_ && name == pressAction())
            view_->activate(n_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    int atomicNumber() const { return n_; }
    const PeriodicTableView* view() const { return view_.data(); }

private:
    QPointer<PeriodicTableView> view_;
    int n_;
};

// The table to assistive technology: its cells are its children.
class PeriodicTableAccessible : public QAccessibleWidget {
public:
    explicit PeriodicTableAccessible(PeriodicTableView* view)
        : QAccessibleWidget(view, QAccessible::Grouping)
    {}
    PeriodicTableView* view() const { return static_cast<PeriodicTableView*>(widget()); }

    int childCount() const override { return kElementCount; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < kElementCount ? view()->cellInterface(index + 1) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        return cell != nullptr && cell->view() == view() ? cell->atomicNumber() - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int n = view()->cellAt(view()->mapFromGlobal(QPoint(x, y)));
        return n > 0 ? view()->cellInterface(n) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return view()->hasFocus() ? view()->cellInterface(view()->currentElement()) : nullptr;
    }
};

namespace {

QAccessibleInterface* tableAccessible(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<PeriodicTableView*>(object))
        return new PeriodicTableAccessible(view);
    return nullptr;
}

}  // namespace

PeriodicTableView::PeriodicTableView(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(tableAccessible), true);
    (void)accessible;
    // The picture covers the whole view: nothing beneath it need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

PeriodicTableView::~PeriodicTableView()
{
    for (QAccessible::Id id : cellIds_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PeriodicTableView::cellInterface(int n) const
{
    if (n < 1 || n > kElementCount)
        return nullptr;
    if (cellIds_.empty())
        for (int cell = 1; cell <= kElementCount; ++cell)
            cellIds_.push_back(QAccessible::registerAccessibleInterface(
                new CellAccessible(const_cast<PeriodicTableView*>(this), cell)));
    return QAccessible::accessibleInterface(cellIds_[static_cast<std::size_t>(n - 1)]);
}

void PeriodicTableView::setDrawing(TableDrawing drawing)
{
    drawing_ = std::move(drawing);
    stale_ = true;
    update();
}

void PeriodicTableView::layOut()
{
    if (!stale_ || drawing_.symbols.empty())
        return;
    stale_ = false;
    const QPalette& colours = palette();
    drawing_.background = colours.color(QPalette::Window);
    drawing_.foreground = colours.color(QPalette::WindowText);
    drawing_.selection = colours.color(QPalette::Highlight);
    picture_ = drawTable(drawing_, QSizeF(size()));
}

const TablePicture& PeriodicTableView::picture()
{
    layOut();
    return picture_;
}

QRect PeriodicTableView::cellRect(int n)
{
    layOut();
    if (n < 1 || n > static_cast<int>(picture_.cells.size()))
        return {};
    return picture_.cells[static_cast<std::size_t>(n - 1)].bounds.toAlignedRect();
}

QString PeriodicTableView::cellName(int n) const
{
    if (n < 1 || n > static_cast<int>(drawing_.names.size()))
        return {};
    return cellAccessibleName(drawing_, n);
}

int PeriodicTableView::cellAt(QPoint point)
{
    layOut();
    for (std::size_t i = 0; i < picture_.cells.size(); ++i)
        if (picture_.cells[i].bounds.contains(point))
            return static_cast<int>(i) + 1;
    return 0;
}

void PeriodicTableView::focusCell(int n)
{
    makeCurrent(n);
    setFocus(Qt::OtherFocusReason);
}

void PeriodicTableView::activate(int n)
{
    if (n >= 1 && n <= kElementCount)
        emit elementActivated(n);
}

void PeriodicTableView::makeCurrent(int n)
{
    if (n < 1 || n > kElementCount || n == current_)
        return;
    update(cellRect(current_));
    current_ = n;
    update(cellRect(current_));
    if (hasFocus())
        tellFocus();
}

void PeriodicTableView::tellFocus()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current_ - 1);
    QAccessible::updateAccessibility(&focus);
}

QSize PeriodicTableView::sizeHint() const
{
    return QSize(1000, 760);
}

QSize PeriodicTableView::minimumSizeHint() const
{
    return QSize(300, 200);
}

bool PeriodicTableView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int n = cellAt(help->pos());
        if (n > 0)
            QToolTip::showText(help->globalPos(), cellName(n), this, cellRect(n));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void PeriodicTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        stale_ = true;
        update();
    }
    QWidget::changeEvent(event);
}

void PeriodicTableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    stale_ = true;
}

void PeriodicTableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    layOut();
    if (drawing_.symbols.empty())
        return;
    const QRect dirty = event->rect();
    for (const PictureGroup& cell : picture_.cells)
        if (dirty.intersects(cell.bounds.toAlignedRect()))
            paintGroup(painter, cell, picture_.palette);
    paintGroup(painter, picture_.legend, picture_.palette);

    const PictureGroup& current = picture_.cells[static_cast<std::size_t>(current_ - 1)];
    if (hasFocus() && !current.texts.empty()) {
        // In the cell's own text colour, which is readable on its fill.
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal width = current.bounds.width();
        const qreal inset = std::max(3.0, 0.1 * width);
        painter.setPen(
            QPen(current.texts.front().colour, std::max(1.5, 0.03 * width), Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(current.bounds.adjusted(inset, inset, -inset, -inset));
    }
}

void PeriodicTableView::keyPressEvent(QKeyEvent* event)
{
    if (isGridKey(event->key())) {
        // At the edge of the table the focus stays.
        const QPoint from = cellRect(current_).topLeft();
        int best = 0;
        int bestDistance = 0;
        for (int n = 1; n <= kElementCount; ++n) {
            const std::optional<int> d = gridDistance(from, cellRect(n).topLeft(), event->key());
            if (n != current_ && d && (best == 0 || *d < bestDistance)) {
                best = n;
                bestDistance = *d;
            }
        }
        makeCurrent(best);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(current_);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PeriodicTableView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : 0;
    makeCurrent(pressed_);
    QWidget::mousePressEvent(event);
}

void PeriodicTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const int n = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : 0;
    if (n > 0 && n == pressed_)
        activate(n);
    pressed_ = 0;
    QWidget::mouseReleaseEvent(event);
}

void PeriodicTableView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(cellRect(current_));
    tellFocus();
}

void PeriodicTableView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(cellRect(current_));
}

}  // namespace titrava
