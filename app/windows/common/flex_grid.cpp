#include <windows/common/flex_grid.h>

#include <windows/common/twips.h>

#include <QHeaderView>

#include <cmath>

namespace titrava {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    verticalHeader()->hide();
    sizeRows();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
}

void FlexGrid::setFormatString(const QString& format)
{
    const QStringList columns = format.split(QLatin1Char('|'));
    setColumnCount(static_cast<int>(columns.size()));
    alignments_.clear();
    for (int c = 0; c < columns.size(); ++c) {
        QString text = columns[c];
        Qt::Alignment alignment = Qt::AlignLeft;
        if (text.startsWith(QLatin1Char('>')))
            alignment = Qt::AlignRight;
        else if (text.startsWith(QLatin1Char('^')))
            alignment = Qt::AlignHCenter;
        if (text.startsWith(QLatin1Char('<')) || alignment != Qt::AlignLeft)
            text.remove(0, 1);
        alignments_.push_back(alignment);
        auto* header = new QTableWidgetItem(text);
        header->setTextAlignment(alignment | Qt::AlignVCenter);
        setHorizontalHeaderItem(c, header);
    }
}

// Rows as tight as the designs' grids: one line of the window's font.
void FlexGrid::sizeRows()
{
    verticalHeader()->setMinimumSectionSize(px(this, 240));
    verticalHeader()->setDefaultSectionSize(px(this, 255));
}

void FlexGrid::setColWidth(int column, int twips)
{
    if (column >= static_cast<int>(widths_.size()))
        widths_.resize(static_cast<std::size_t>(column) + 1, 0);
    widths_[static_cast<std::size_t>(column)] = twips;
    setColumnWidth(column, px(this, twips));
}

int FlexGrid::colWidth(int column) const
{
    return static_cast<int>(std::lround(columnWidth(column) * kTwipsPerPixel / zoomOf(this)));
}

bool FlexGrid::event(QEvent* event)
{
    if (event->type() == zoomChangeEvent()) {
        sizeRows();
        for (std::size_t column = 0; column < widths_.size(); ++column) {
            if (widths_[column] > 0)
                setColumnWidth(static_cast<int>(column), px(this, widths_[column]));
        }
    }
    return QTableWidget::event(event);
}

void FlexGrid::setRows(int rows)
{
    setRowCount(rows > 1 ? rows - 1 : 0);
}

Qt::Alignment FlexGrid::colAlignment(int column) const
{
    return column >= 0 && column < static_cast<int>(alignments_.size())
               ? alignments_[static_cast<std::size_t>(column)]
               : Qt::AlignLeft;
}

void FlexGrid::setTextMatrix(int row, int column, const QString& text)
{
    if (row == 0) {
        if (QTableWidgetItem* header = horizontalHeaderItem(column))
            header->setText(text);
        return;
    }
    QTableWidgetItem* cell = item(row - 1, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(colAlignment(column) | Qt::AlignVCenter);
        setItem(row - 1, column, cell);
    }
    cell->setText(text);
}

QString FlexGrid::textMatrix(int row, int column) const
{
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell != nullptr ? cell->text() : QString();
}

}  // namespace titrava
