#include <windows/classic/data_table_window.h>

#include <logic/classic/plot_request.h>
#include <logic/classic/plot_series.h>
#include <logic/elements/element_category.h>
#include <logic/elements/element_names.h>
#include <logic/elements/element_table.h>
#include <logic/elements/record_headings.h>
#include <logic/numbers/numbers.h>
#include <windows/charts/chart_library.h>
#include <windows/charts/plot_areas.h>
#include <windows/charts/plot_sequence.h>
#include <windows/common/caption_fit.h>
#include <windows/common/flex_grid.h>
#include <windows/common/list_scroller.h>
#include <windows/common/painted_controls.h>
#include <windows/common/program_title.h>
#include <windows/common/tab_strip.h>
#include <windows/common/text_bridge.h>
#include <windows/common/window_front.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace titrava {

namespace {

// Lets through only text on its way to a heading of the list, letter case aside, so that a
// pupil's "melting point" is on its way to "Melting point /K"; keeps what it refused last.
class HeadingValidator final : public QValidator {
public:
    HeadingValidator(QStringList headings, QObject* parent)
        : QValidator(parent), headings_(std::move(headings))
    {}

    State validate(QString& input, int&) const override
    {
        State state = input.isEmpty() ? Intermediate : Invalid;
        for (const QString& heading : headings_) {
            if (heading.compare(input, Qt::CaseInsensitive) == 0)
                return Acceptable;
            if (heading.startsWith(input, Qt::CaseInsensitive))
                state = Intermediate;
        }
        if (state == Invalid)
            rejected_ = input;
        return state;
    }

    const QString& rejected() const { return rejected_; }

private:
    QStringList headings_;
    mutable QString rejected_;
};

}  // namespace

DataTableWindow::DataTableWindow(const WindowServices& services, const QString& chartLibrary)
    : services_(services)
{
    setObjectName(QStringLiteral("Form3"));
    buildLayout();
    buildExportActions(ui_.tabs->page(1));
    setTexts();
    createCharts(chartLibrary);
    services_.zoom.follow(this);
    connect(ui_.plotButton, &QPushButton::clicked, this, &DataTableWindow::plot);
    connect(ui_.quitButton, &QPushButton::clicked, this, &DataTableWindow::quitRequested);
    // Only typed edits plot; choosing an entry from the list does not.
    QLineEdit* typing = ui_.propertyBox->lineEdit();
    connect(typing, &QLineEdit::textEdited, this, &DataTableWindow::plotTyped);
    // Enter presses Plot! whatever the text, so that a heading not yet whole is told.
    typing->installEventFilter(this);
    connect(typing, &QLineEdit::inputRejected, this, [this] {
        const auto* headings = static_cast<const HeadingValidator*>(ui_.propertyBox->validator());
        services_.messages.show(
            this, programTitle(),
            tr("No property begins with \"%1\". Pick one from the list, or type its name as "
               "the list shows it.")
                .arg(headings->rejected()));
    });
}

// The charts go before the widgets that hold their surfaces.
DataTableWindow::~DataTableWindow()
{
    for (auto& chart : charts_)
        chart.reset();
}

bool DataTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event))) {
        ui_.plotButton->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DataTableWindow::createCharts(const QString& chartLibrary)
{
    ChartLibrary& library = ChartLibrary::at(chartLibrary);
    kurvex::com::Ref<kurvex::com::ClassFactory> factory(library.classFactory());
    if (factory) {
        charts_ = createPlotCharts(*factory.get(), ui_.areas);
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
    // The items were added before the table was read, if the window came first.
    fillPropertyBox();
    return true;
}

void DataTableWindow::fillPropertyBox()
{
    const Module1& m = services_.m;
    const QString before = ui_.propertyBox->currentText();
    const std::optional<int> chosen =
        before.isEmpty() ? std::nullopt : recordByShownHeading(m, plainText(before));
    ui_.propertyBox->clear();
    for (const std::string& heading : plottedHeadings(m))
        ui_.propertyBox->addItem(qtText(shownHeading(heading)));
    // Typed, any record's heading plots, as on the command line; the list offers the numbers.
    headings_.clear();
    for (int record = 0; record < m.RecordCount; ++record) {
        const std::string_view heading = headingOf(m, record);
        if (!heading.empty())
            headings_.append(qtText(shownHeading(heading)));
    }
    if (const QValidator* old = ui_.propertyBox->validator())
        const_cast<QValidator*>(old)->deleteLater();
    ui_.propertyBox->setValidator(new HeadingValidator(headings_, ui_.propertyBox));
    // The prompt is a placeholder (setTexts), never taken for a heading.
    ui_.propertyBox->setCurrentIndex(-1);
    ui_.propertyBox->setEditText(chosen ? qtText(shownHeading(headingOf(m, *chosen))) : before);
}

void DataTableWindow::markElement(std::int16_t n)
{
    markedElement_ = n;
}

void DataTableWindow::showElementProperties(std::int16_t n)
{
    element_ = n;
    markedElement_ = n;
    showElementTexts(n);
    // The plots follow the element at once: an old element's plots under the new one's name
    // would read as its own.
    if (shown_) {
        const QString heading = shown_->heading;
        ui_.propertyBox->setEditText(heading);
        plotRecord(heading);
    }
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
    ui_.areas.groupCaption->setText(qtText(captions.group));
    ui_.areas.periodCaption->setText(qtText(captions.period));
    for (QLabel* label :
         {ui_.elementTitle, ui_.plotTitle, ui_.areas.periodCaption, ui_.areas.groupCaption})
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

QString DataTableWindow::headingNamed(const QString& text) const
{
    for (const QString& heading : headings_) {
        if (heading.compare(text, Qt::CaseInsensitive) == 0)
            return heading;
    }
    return {};
}

void DataTableWindow::plot()
{
    const QString text = ui_.propertyBox->currentText();
    const QString heading = headingNamed(text);
    if (!heading.isEmpty()) {
        plotRecord(heading);
        return;
    }
    services_.messages.show(
        this, programTitle(),
        text.trimmed().isEmpty()
            ? tr("Pick a property from the list, then press Plot!")
            : tr("No property is called \"%1\". Pick one from the list, then press Plot!")
                  .arg(text));
}

void DataTableWindow::plotTyped(const QString& text)
{
    const QString heading = headingNamed(text);
    if (!heading.isEmpty())
        plotRecord(heading);
}

void DataTableWindow::plotRecord(const QString& heading)
{
    const Module1& m = services_.m;
    const std::optional<int> record = recordByShownHeading(m, plainText(heading));
    if (!record)
        return;
    const PlotCharts<HostedChart> charts{ui_.groupChart, ui_.periodChart, ui_.minimumChart,
                                         ui_.maximumChart};
    PlottedSeries plotted = plotProperty(m, headingOf(m, *record), markedElement_,
                                         regionalDecimalSeparator(), charts, ui_.areas.lists());
    shown_ = ShownPlot{heading, std::move(plotted.group), std::move(plotted.period),
                       ui_.areas.groupCaption->text(), ui_.areas.periodCaption->text()};
}

void DataTableWindow::plotHeading(const QString& heading)
{
    ui_.tabs->setCurrentIndex(1);
    ui_.propertyBox->setEditText(heading);
    plotRecord(heading);
}

void DataTableWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

}  // namespace titrava
