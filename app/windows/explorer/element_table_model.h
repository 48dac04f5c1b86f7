#pragma once
// The element explorer's table of all elements by all properties, as a model for a table view:
// the rows the search leaves, sorted by any column, in the units chosen.

#include <logic/elements/module1.h>
#include <logic/explorer/explorer_columns.h>

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace titrava {

class ElementTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ElementTableModel(const Module1& m, std::vector<std::string> localNames, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Numbers as numbers, rows without a value last in either order.
    void sort(int column, Qt::SortOrder order) override;

    // The elements to show (atomic numbers); kept in the order of the column last sorted by.
    void setRows(std::vector<int> rows);
    void setUnits(UnitChoice units);
    // Names in another language; rows sorted by name take their new order.
    void setLocalNames(std::vector<std::string> names);
    const std::vector<TableColumn>& columns() const { return columns_; }
    const std::vector<int>& rows() const { return rows_; }
    // The table as CSV: the columns given, the rows as shown.
    std::string csv(const std::vector<int>& columns) const;

private:
    CellStyle style() const;
    void sortRowsInPlace();

    const Module1& m_;
    std::vector<std::string> localNames_;
    std::vector<TableColumn> columns_;
    std::vector<int> rows_;
    UnitChoice units_;
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace titrava
