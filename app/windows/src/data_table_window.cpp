#include <titrava/windows/data_table_window.h>

#include <titrava/logic/element_category.h>
#include <titrava/logic/element_names.h>
#include <titrava/logic/element_table.h>
#include <titrava/logic/numbers.h>
#include <titrava/logic/plot_request.h>
#include <titrava/logic/plot_series.h>
#include <titrava/logic/record_headings.h>
#include <titrava/windows/caption_fit.h>
#include <titrava/windows/chart_library.h>
#include <titrava/windows/flex_grid.h>
#include <titrava/windows/list_scroller.h>
#include <titrava/windows/plot_sequence.h>
#include <titrava/windows/program_title.h>
#include <titrava/windows/tab_strip.h>
#include <titrava/windows/text_bridge.h>
#include <titrava/windows/window_front.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace titrava {

DataTableWindow::DataTableWindow(const WindowServices& services, const QString& chartLibrary)
    : services_(services)
{
    setObjectName(QStringLiteral("Form3"));
    buildLayout();
    buildExportActions(ui_.tabs->page(1));
    setTexts();
    createCharts(chartLibrary);
    connect(ui_.plotButton, &QPushButton::clicked, this, &DataTableWindow::plot);
    connect(ui_.quitButton, &QPushButton::clicked, this, &DataTableWindow::quitRequested);
    // Only typed edits press Plot!; choosing an entry from the list does not.
    connect(ui_.propertyBox->lineEdit(), &QLineEdit::textEdited, ui_.plotButton,
            &QPushButton::click);
}

// The charts go before the widgets that hold their surfaces.
DataTableWindow::~DataTableWindow()
{
    for (auto& chart : charts_)
        chart.reset();
}

void DataTableWindow::createCharts(const QString& chartLibrary)
{
    ChartLibrary& library = ChartLibrary::at(chartLibrary);
    kurvex::com::Ref<kurvex::com::ClassFactory> factory(library.classFactory());
    if (factory) {
        const ChartSettings saved;
        const Box group{120, 240, 1695, 3015};
        const Box period{120, 120, 3375, 3015};
        charts_[0] = HostedChart::create(*factory.get(), ui_.groupArea, QStringLiteral("Kurvex1"),
                                         group, saved);
        charts_[1] = HostedChart::create(*factory.get(), ui_.periodArea, QStringLiteral("Kurvex2"),
                                         period, saved);
        charts_[2] = HostedChart::create(*factory.get(), ui_.periodArea, QStringLiteral("Kurvex3"),
                                         period, saved);
        charts_[3] = HostedChart::create(*factory.get(), ui_.periodArea, QStringLiteral("Kurvex4"),
                                         period, saved);
    }
    ui_.groupChart = charts_[0].get();
    ui_.periodChart = charts_[1].get();
    ui_.minimumChart = charts_[2].get();
    ui_.maximumChart = charts_[3].get();
    const bool complete = ui_.groupChart && ui_.periodChart && ui_.minimumChart && ui_.maximumChart;
    if (complete || !library.firstReportOfFailure())
        return;
    const QString why =
        library.failure().isEmpty()
            ? tr("The chart library %1 could not create the charts.").arg(chartLibrary)
            : library.failure();
    services_.messages.show(
        this, programTitle(),
        tr("%1\nThe graphs cannot be drawn; the element properties and the plotted data are "
           "still listed as text.")
            .arg(why));
}

bool DataTableWindow::load()
{
    ui_.propertyGrid->setColWidth(0, 2800);
    ui_.propertyGrid->setColWidth(1, 2300);
    return true;
}

void DataTableWindow::fillPropertyBox()
{
    const Module1& m = services_.m;
    const QString before = ui_.propertyBox->currentText();
    const std::optional<int> chosen = before.isEmpty() || before == prompt_
                                          ? std::nullopt
                                          : recordByShownHeading(m, plainText(before));
    ui_.propertyBox->clear();
    for (const std::string& heading : plottedHeadings(m))
        ui_.propertyBox->addItem(qtText(shownHeading(heading)));
    ui_.propertyBox->setCurrentIndex(-1);
    const bool prompting = before.isEmpty() || before == prompt_;
    prompt_ = tr("Select Property to Graph");
    ui_.propertyBox->setEditText(chosen      ? qtText(shownHeading(headingOf(m, *chosen)))
                                 : prompting ? prompt_
                                             : before);
}

void DataTableWindow::showElementProperties(std::int16_t n)
{
    element_ = n;
    showElementTexts(n);
    bringToFront(this);
}

void DataTableWindow::showElementTexts(std::int16_t n)
{
    Module1& m = services_.m;
    const QString name = qtText(shownElementName(m, n));
    ui_.elementTitle->setText(name + QStringLiteral(", ") + QString::number(n));
    ui_.plotTitle->setText(name);
    fillGrid(n);
    const PlotCaptions captions = selectElementForPlots(m, n);
    ui_.groupCaption->setText(qtText(captions.group));
    ui_.periodCaption->setText(qtText(captions.period));
    for (QLabel* label : {ui_.elementTitle, ui_.plotTitle, ui_.periodCaption, ui_.groupCaption})
        fitCaption(label);
}

namespace {

// A category the program knows in the user's language; anything else as it is stored.
std::string shownCategory(std::string_view stored)
{
    const Category category = categoryOf(stored);
    return categoryKey(category) == stored ? categoryName(category) : std::string(stored);
}

}  // namespace

// One row per listed record under the header, and an empty row after them, as designed. The
// headings and the categories in the user's language, the numbers in the region's form.
void DataTableWindow::fillGrid(int n)
{
    const Module1& m = services_.m;
    const std::vector<int>& listed = m.Records.listed;
    ui_.propertyGrid->setRows(listed.empty() ? 1 : static_cast<int>(listed.size()) + 2);
    const char separator = regionalDecimalSeparator();
    int row = 1;
    for (const int record : listed) {
        const std::string_view heading = headingOf(m, record);
        const std::string_view value = m.ElementTable.text(record, n);
        ui_.propertyGrid->setTextMatrix(row, 0, qtText(shownHeading(heading)));
        ui_.propertyGrid->setTextMatrix(row, 1,
                                        qtText(heading == kCategoryHeading
                                                   ? shownCategory(value)
                                                   : regionalText(value, separator)));
        ++row;
    }
}

void DataTableWindow::plot()
{
    const PlotCharts<HostedChart> charts{ui_.groupChart, ui_.periodChart, ui_.minimumChart,
                                         ui_.maximumChart};
    PlottedSeries plotted = plotProperty(services_.m, plainText(ui_.propertyBox->currentText()),
                                         regionalDecimalSeparator(), charts,
                                         PlotLists{ui_.periodScroller, ui_.groupScroller});
    shown_ = ShownPlot{std::move(plotted.group), std::move(plotted.period),
                       ui_.groupCaption->text(), ui_.periodCaption->text()};
}

void DataTableWindow::plotHeading(const QString& heading)
{
    ui_.tabs->setCurrentIndex(1);
    ui_.propertyBox->setEditText(heading);
    plot();
}

void DataTableWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

}  // namespace titrava
