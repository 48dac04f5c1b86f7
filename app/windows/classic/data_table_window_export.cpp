// The data table window's exports: the plot areas' context menu and shortcuts, which copy,
// save and print both plots as a page to hand out and save an area's plotted data as CSV.
#include <windows/classic/data_table_window.h>

#include <logic/classic/plot_csv.h>
#include <windows/charts/plot_areas.h>
#include <windows/charts/plot_picture.h>
#include <windows/common/export_folder.h>
#include <windows/common/extras.h>
#include <windows/common/program_title.h>
#include <windows/common/tab_strip.h>
#include <windows/common/text_bridge.h>

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace titrava {

namespace {

// The file dialog's filters, in the user's language at the time.
QString plotCsvFilter()
{
    return DataTableWindow::tr("The plotted data (*.csv)");
}
QString tableCsvFilter()
{
    return DataTableWindow::tr("The whole element table (*.csv)");
}

}  // namespace

void DataTableWindow::buildExportActions(QWidget* page)
{
    // Only while the plots page shows.
    ui_.exportActions = addExportActions(page, Qt::WindowShortcut,
                                         {[this] { copyImage(); }, [this] { saveImage(); },
                                          [this] { saveData(); }, [this] { print(); }});
    const std::pair<QWidget*, PlotArea> areas[] = {{ui_.areas.groupArea, PlotArea::Group},
                                                   {ui_.areas.periodArea, PlotArea::Period}};
    for (const auto& [widget, area] : areas) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget = widget, area = area](const QPoint& pos) {
                    showPlotMenu(area, widget->mapToGlobal(pos));
                });
    }
}

void DataTableWindow::showPlotMenu(PlotArea area, const QPoint& globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PlotMenu"));
    menu.addActions(ui_.tabs->page(1)->actions());
    menuArea_ = area;
    menu.exec(globalPos);
    menuArea_.reset();
}

DataTableWindow::PlotArea DataTableWindow::currentArea() const
{
    if (menuArea_)
        return *menuArea_;
    const QPoint pointer = ui_.areas.groupArea->mapFromGlobal(QCursor::pos());
    return ui_.areas.groupArea->rect().contains(pointer) ? PlotArea::Group : PlotArea::Period;
}

std::vector<QWidget*> DataTableWindow::plotAreas() const
{
    return ui_.areas.widgets();
}

QString DataTableWindow::pictureTitle() const
{
    const QString element = ui_.plotTitle->text();
    const QString group = ui_.areas.groupCaption->text();
    const QString period = ui_.areas.periodCaption->text();
    if (!shown_)
        return tr("%1: %2, %3").arg(element, group, period);
    return plotPictureTitle(element, shown_->heading, group, period);
}

void DataTableWindow::copyImage()
{
    QGuiApplication::clipboard()->setImage(plotAreasImage(plotAreas(), pictureTitle()));
}

void DataTableWindow::saveImage()
{
    const std::string heading = shown_ ? plainText(shown_->heading) : std::string();
    const auto chosen =
        chooseImageFile(services_.saveFiles, services_.messages, this,
                        qtText(readableFileName(plainText(ui_.plotTitle->text()), heading)));
    if (!chosen)
        return;
    if (const auto bytes = plotAreasBytes(plotAreas(), chosen->kind, pictureTitle()))
        writeFile(chosen->file, *bytes);  // else the module of pictures has told why
}

void DataTableWindow::saveData()
{
    const PlotArea area = currentArea();
    QStringList filters{tableCsvFilter()};
    QString name = QStringLiteral("element-table");
    if (shown_) {
        const bool group = area == PlotArea::Group;
        filters.prepend(plotCsvFilter());
        name =
            qtText(readableFileName(plainText(group ? shown_->groupCaption : shown_->periodCaption),
                                    shown_->group.heading));
    }
    QString filter = filters.front();
    QString file =
        chooseFile(tr("Save data as CSV"), name + QStringLiteral(".csv"), filters, &filter);
    if (file.isEmpty())
        return;
    file = withSuffix(file, QStringLiteral("csv"));
    const Module1& m = services_.m;
    std::string csv;
    if (filter == tableCsvFilter() || !shown_)
        csv = elementTableCsv(m);
    else if (area == PlotArea::Group)
        csv = plotCsv(m, {{&shown_->group, plainText(shown_->groupCaption)}});
    else
        csv = plotCsv(m, {{&shown_->period, plainText(shown_->periodCaption)}});
    writeFile(file, QByteArray::fromStdString(csv));
}

void DataTableWindow::print()
{
    if (const Extras* module = extras())
        module->print(this, [this](QPrinter& printer) {
            if (const QString problem = printPlots(printer); !problem.isEmpty())
                services_.messages.show(this, programTitle(), problem);
        });
}

QString DataTableWindow::printPlots(QPrinter& printer)
{
    return printPlotAreas(printer, plotAreas(), pictureTitle());
}

QString DataTableWindow::chooseFile(const QString& title, const QString& name,
                                    const QStringList& filters, QString* filter)
{
    return chooseExportFile(services_.saveFiles, this, title, name, filters, filter);
}

void DataTableWindow::writeFile(const QString& file, const QByteArray& bytes)
{
    writeExportFile(services_.messages, this, file, bytes);
}

QString DataTableWindow::writePlotImage(const QString& file)
{
    return writePicture(file, [this](ImageKind kind) { return plotImage(kind); });
}

std::optional<QByteArray> DataTableWindow::plotImage(ImageKind kind)
{
    return plotAreasBytes(plotAreas(), kind, pictureTitle());
}

}  // namespace titrava
