#include <windows/explorer/element_table_model.h>

#include <windows/common/text_bridge.h>

namespace titrava {

ElementTableModel::ElementTableModel(const Module1& m, std::vector<std::string> localNames,
                                     QObject* parent)
    : QAbstractTableModel(parent),
      m_(m),
      localNames_(std::move(localNames)),
      columns_(tableColumns(m))
{}

int ElementTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ElementTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

CellStyle ElementTableModel::style() const
{
    return {units_, localNames_, regionalDecimalSeparator()};
}

QVariant ElementTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const TableColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole)
        return qtText(cellText(m_, column, rows_[static_cast<std::size_t>(index.row())], style()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (column.numbers ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant ElementTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? QVariant(rows_[static_cast<std::size_t>(section)])
                                    : QVariant();
    if (section >= columnCount())
        return {};
    return qtText(columnTitle(columns_[static_cast<std::size_t>(section)], units_));
}

void ElementTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortRowsInPlace();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ElementTableModel::sortRowsInPlace()
{
    rows_ = sortRows(
        m_, columns_[static_cast<std::size_t>(sortColumn_)], std::move(rows_),
        sortOrder_ == Qt::AscendingOrder ? SortOrder::Ascending : SortOrder::Descending, style());
}

void ElementTableModel::setRows(std::vector<int> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    sortRowsInPlace();
    endResetModel();
}

void ElementTableModel::setUnits(UnitChoice units)
{
    units_ = units;
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ElementTableModel::setLocalNames(std::vector<std::string> names)
{
    localNames_ = std::move(names);
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    sort(sortColumn_, sortOrder_);
}

std::string ElementTableModel::csv(const std::vector<int>& columns) const
{
    std::vector<TableColumn> chosen;
    for (int c : columns)
        chosen.push_back(columns_[static_cast<std::size_t>(c)]);
    return tableCsv(m_, chosen, rows_, style());
}

}  // namespace titrava
