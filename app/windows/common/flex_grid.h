#pragma once
// A grid addressed as the designs address it: a format string for the header row and the
// column alignments, column widths in twips, a row count that includes the header row, and
// cell texts by row and column, row 0 being the header.

#include <QTableWidget>

namespace titrava {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent);

    // "<Property|>Value": columns separated by "|", each text led by "<" (left), ">" (right)
    // or "^" (centre).
    void setFormatString(const QString& format);
    void setColWidth(int column, int twips);
    int colWidth(int column) const;  // in twips
    void setRows(int rows);
    int rows() const { return rowCount() + 1; }
    void setTextMatrix(int row, int column, const QString& text);
    QString textMatrix(int row, int column) const;
    Qt::Alignment colAlignment(int column) const;

protected:
    bool event(QEvent* event) override;

private:
    void sizeRows();

    std::vector<Qt::Alignment> alignments_;
    std::vector<int> widths_;  // twips; 0: never set
};

}  // namespace titrava
