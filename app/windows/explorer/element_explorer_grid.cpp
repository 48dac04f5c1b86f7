// The Element Explorer's table of all elements: sorting, columns, copying and saving as CSV.
#include <windows/explorer/element_explorer_window.h>

#include <logic/files/atomic_file.h>
#include <windows/common/export_folder.h>
#include <windows/common/program_title.h>
#include <windows/common/text_bridge.h>
#include <windows/explorer/element_table_model.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

namespace titrava {

void ElementExplorerWindow::connectGrid()
{
    QHeaderView* header = ui_.grid->horizontalHeader();
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &ElementExplorerWindow::showSortChoice);
    const auto sortAsChosen = [this] {
        ui_.grid->sortByColumn(ui_.sortBox->currentData().toInt(), ui_.descendingBox->isChecked()
                                                                       ? Qt::DescendingOrder
                                                                       : Qt::AscendingOrder);
    };
    connect(ui_.sortBox, &QComboBox::currentIndexChanged, this, sortAsChosen);
    connect(ui_.descendingBox, &QCheckBox::toggled, this, sortAsChosen);
    connect(ui_.copyButton, &QPushButton::clicked, this, &ElementExplorerWindow::copyGrid);
    connect(ui_.saveButton, &QPushButton::clicked, this, &ElementExplorerWindow::saveGrid);
    auto* copy = new QAction(ui_.grid);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    ui_.grid->addAction(copy);
    connect(copy, &QAction::triggered, this, &ElementExplorerWindow::copyGrid);
    connect(ui_.grid, &QTableView::activated, this, [this](const QModelIndex& index) {
        selectElement(model_->rows()[static_cast<std::size_t>(index.row())]);
    });
}

// The header and the keyboard's controls say the same.
void ElementExplorerWindow::showSortChoice(int column, Qt::SortOrder order)
{
    const QSignalBlocker quietBox(ui_.sortBox);
    const QSignalBlocker quietOrder(ui_.descendingBox);
    ui_.sortBox->setCurrentIndex(ui_.sortBox->findData(column));
    ui_.descendingBox->setChecked(order == Qt::DescendingOrder);
}

// The columns shown, in the order the user dragged them to.
std::vector<int> ElementExplorerWindow::shownColumns() const
{
    const QHeaderView* header = ui_.grid->horizontalHeader();
    std::vector<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.push_back(logical);
    }
    return columns;
}

void ElementExplorerWindow::copyGrid()
{
    const QByteArray csv = QByteArray::fromStdString(model_->csv(shownColumns()));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/csv"), csv);
    data->setText(QString::fromUtf8(csv));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ElementExplorerWindow::saveGrid()
{
    QtSaveFileChooser dialog;
    SaveFileChooser& chooser = services_.saveFiles != nullptr ? *services_.saveFiles : dialog;
    const QString csvFilter = tr("CSV file (*.csv)");
    QString filter = csvFilter;
    QString file = chooser.choose(this, tr("Save the table as CSV"),
                                  QDir(lastExportFolder()).filePath(QStringLiteral("elements.csv")),
                                  {csvFilter}, &filter);
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    rememberExportFolder(file);
    const Result<void> written =
        writeFileAtomically(QFile::encodeName(file).toStdString(), model_->csv(shownColumns()));
    if (!written)
        services_.messages.show(this, programTitle(), refusalText(written.failure().message));
}

}  // namespace titrava
