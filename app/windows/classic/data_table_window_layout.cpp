// The data table window's design: every place and size in twips, as drawn.
#include <logic/elements/record_headings.h>
#include <windows/charts/plot_areas.h>
#include <windows/classic/data_table_window.h>
#include <windows/common/caption_fit.h>
#include <windows/common/controls.h>
#include <windows/common/flex_grid.h>
#include <windows/common/list_scroller.h>
#include <windows/common/tab_strip.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace titrava {

namespace {

const QString kTimes = QStringLiteral("Times New Roman");
constexpr std::uint32_t kDarkBlue = 0x00800000u;

}  // namespace

void DataTableWindow::buildLayout()
{
    decideZoom(this, 6135, 5715);
    setDefaultFont(this);
    setTwipsSize(this, 6135, 5715);
    setWindowPlace(this, 5895, 3015);

    ui_.tabs = named("SSTab1", new TabStrip(this));
    placeTwips(ui_.tabs, 120, 120, 5895, 5415);
    QWidget* properties = ui_.tabs->addPage(QString());
    QWidget* plots = ui_.tabs->addPage(QString());

    ui_.elementTitle = named("Label1", addLabel(properties, QStringLiteral("Label1"),
                                                {120, 480, 5535, 615}, Qt::AlignHCenter));
    setControlFont(ui_.elementTitle, kTimes, 20.25);
    setForeColor(ui_.elementTitle, kDarkBlue);
    ui_.elementTitle->setWordWrap(true);
    ui_.propertyGrid = named("Fg1", new FlexGrid(properties));
    placeTwips(ui_.propertyGrid, 240, 960, 5415, 4215);

    buildPlotPage(plots);
    ui_.tabs->setCurrentIndex(0);
}

void DataTableWindow::buildPlotPage(QWidget* page)
{
    ui_.plotTitle = named("Label2", addLabel(page, QStringLiteral("Label2"), {600, 480, 4815, 615},
                                             Qt::AlignHCenter));
    setControlFont(ui_.plotTitle, kTimes, 24);
    setForeColor(ui_.plotTitle, kDarkBlue);

    ui_.propertyBox = named("Combo1", new QComboBox(page));
    ui_.propertyBox->setEditable(true);
    // Typed text never becomes an entry: the list always holds the 21 headings.
    ui_.propertyBox->setInsertPolicy(QComboBox::NoInsert);
    // No completion: the box shows exactly what was typed, which is what a typed edit plots.
    ui_.propertyBox->setCompleter(nullptr);
    placeTwips(ui_.propertyBox, 120, 1200, 3135, 315);
    ui_.plotButton = named("Command2", addButton(page, QString(), {3480, 1080, 735, 495}));
    ui_.quitButton = named("Command3", addButton(page, QString(), {4320, 1080, 1095, 495}));

    ui_.areas = addPlotAreas(page);
}

// The element's name, its period and its group replace the design's placeholders ("Label1")
// before the window is first shown.
void DataTableWindow::setTexts()
{
    setWindowTitle(tr("Data Table"));
    ui_.propertyGrid->setFormatString(
        QStringLiteral("<%1|>%2").arg(tr("Property", "grid heading"), tr("Value", "grid heading")));
    fillPropertyBox();
    // What the window shows of an element and its plot, in the new language.
    if (element_)
        showElementTexts(*element_);
    if (shown_) {
        ui_.propertyBox->setEditText(qtText(shownHeading(shown_->period.heading)));
        plot();
    }
    ui_.tabs->setTabText(0, tr("Element Properties"));
    ui_.tabs->setTabText(1, tr("Group and Periodic Properties"));
    ui_.plotButton->setText(tr("Plot!"));
    ui_.quitButton->setText(tr("Quit"));
    ui_.propertyBox->lineEdit()->setPlaceholderText(tr("Select Property to Graph"));
    // Until the first Plot! the lists hold a notice and the instructions.
    if (!shown_) {
        ui_.areas.groupList->setText(
            tr("Titrava is freeware: copy it and use it freely in schools and colleges."));
        ui_.areas.periodList->setText(
            tr("Pick a property from the drop-down list above and press Plot! to see it across "
               "the element's period and down its group.\n\nSome element data are still "
               "missing. If you have missing or better data, please send them to us so that "
               "every user of Titrava gains from them."));
        ui_.areas.groupScroller->refit();
        ui_.areas.periodScroller->refit();
    }
    ui_.exportActions.copyImage->setText(tr("&Copy image"));
    ui_.exportActions.saveImage->setText(tr("Save &image as..."));
    ui_.exportActions.saveData->setText(tr("Save &data as CSV..."));
    ui_.exportActions.print->setText(tr("&Print..."));
    fitCaptions(this);
}

}  // namespace titrava
