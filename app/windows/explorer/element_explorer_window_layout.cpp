// The Element Explorer's layout, in Qt layouts so that it grows with the window, and its texts.
#include <logic/elements/matter_state.h>
#include <logic/elements/property_units.h>
#include <logic/elements/record_headings.h>
#include <logic/explorer/explorer_colouring.h>
#include <logic/numbers/numbers.h>
#include <windows/common/object_name.h>
#include <windows/common/text_bridge.h>
#include <windows/common/window_parts.h>
#include <windows/explorer/element_explorer_window.h>
#include <windows/explorer/element_table_model.h>
#include <windows/explorer/periodic_table_view.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace titrava {
namespace {

// What the colour-by box offers besides the properties, by what the command line calls it.
constexpr const char* kCategory = "category";
constexpr const char* kBlock = "block";
constexpr const char* kState = "state";
// The records come after category, block, state and a separator.
constexpr int kFirstRecordItem = 4;

}  // namespace

void ElementExplorerWindow::buildLayout()
{
    // On a screen too small for the controls (a projector at three times the size) the window
    // still fits, and scrolls instead.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = named("scrExplorer", new QScrollArea(this));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* top = new QVBoxLayout(content);

    buildColourChoices();
    buildTemperatureChoices();
    top->addLayout(arrangeChoices());

    ui_.splitter = named("splExplorer", new QSplitter(Qt::Horizontal, this));
    ui_.tabs = named("tabExplorer", new QTabWidget(ui_.splitter));
    ui_.tabs->addTab(buildTablePage(), QString());
    ui_.tabs->addTab(buildGridPage(), QString());
    ui_.tabs->addTab(buildTrendsPage(), QString());
    ui_.details = named("txtDetails", new QTextBrowser(ui_.splitter));
    ui_.details->setOpenLinks(false);
    // A property's name breaks between words only: its column is as wide as its longest word.
    ui_.details->setWordWrapMode(QTextOption::WordWrap);
    ui_.splitter->setStretchFactor(0, 1);
    ui_.splitter->setStretchFactor(1, 0);
    ui_.splitter->setSizes({1000, 52 * fontMetrics().averageCharWidth()});
    ui_.splitter->setChildrenCollapsible(false);
    top->addWidget(ui_.splitter, 1);

    setTabChain({ui_.searchField, ui_.colourByBox, ui_.logScaleBox, ui_.paletteBox,
                 ui_.temperatureSlider, ui_.temperatureField, ui_.temperatureUnitBox,
                 ui_.energyUnitBox, ui_.tabs});
}

void ElementExplorerWindow::buildColourChoices()
{
    ui_.searchLabel = new QLabel(this);
    ui_.searchField = named("txtSearch", new QLineEdit(this));
    ui_.searchField->setClearButtonEnabled(true);
    ui_.searchLabel->setBuddy(ui_.searchField);
    ui_.colourByLabel = new QLabel(this);
    ui_.colourByBox = named("cboColourBy", new QComboBox(this));
    ui_.colourByLabel->setBuddy(ui_.colourByBox);
    ui_.colourByBox->addItem(QString(), QString::fromLatin1(kCategory));
    ui_.colourByBox->addItem(QString(), QString::fromLatin1(kBlock));
    ui_.colourByBox->addItem(QString(), QString::fromLatin1(kState));
    ui_.colourByBox->insertSeparator(ui_.colourByBox->count());
    for (const std::string& heading : colourableHeadings(services_.m))
        ui_.colourByBox->addItem(QString(), qtText(heading));
    ui_.logScaleBox = named("chkLogScale", new QCheckBox(this));
    ui_.paletteLabel = new QLabel(this);
    ui_.paletteBox = named("cboPalette", new QComboBox(this));
    ui_.paletteBox->addItem(QString(), static_cast<int>(Palette::Viridis));
    ui_.paletteBox->addItem(QString(), static_cast<int>(Palette::Cividis));
    ui_.paletteLabel->setBuddy(ui_.paletteBox);
}

void ElementExplorerWindow::buildTemperatureChoices()
{
    ui_.temperatureLabel = new QLabel(this);
    ui_.temperatureSlider = named("sldTemperature", new QSlider(Qt::Horizontal, this));
    ui_.temperatureSlider->setRange(0, static_cast<int>(kHighestTemperature));
    ui_.temperatureSlider->setSingleStep(1);
    ui_.temperatureSlider->setPageStep(100);
    ui_.temperatureSlider->setValue(static_cast<int>(std::lround(kRoomTemperature)));
    ui_.temperatureField = named("txtTemperature", new QLineEdit(this));
    ui_.temperatureField->setText(
        qtText(formatDouble(kRoomTemperature, regionalDecimalSeparator())));
    ui_.temperatureField->setMaximumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) * 2);
    ui_.temperatureLabel->setBuddy(ui_.temperatureField);
    ui_.kelvinLabel = new QLabel(QStringLiteral("K"), this);
    ui_.temperatureError = named("lblTemperatureError", new QLabel(this));
    ui_.temperatureError->setWordWrap(true);
    ui_.temperatureError->hide();
    ui_.searchError = named("lblSearchError", new QLabel(this));
    ui_.searchError->setWordWrap(true);
    ui_.searchError->hide();
    ui_.temperatureUnitLabel = new QLabel(this);
    ui_.temperatureUnitBox = named("cboTemperatureUnit", new QComboBox(this));
    for (Unit unit : {Unit::Kelvin, Unit::Celsius, Unit::Fahrenheit})
        ui_.temperatureUnitBox->addItem(qtText(unitSymbol(unit, "")), static_cast<int>(unit));
    ui_.temperatureUnitLabel->setBuddy(ui_.temperatureUnitBox);
    ui_.energyUnitLabel = new QLabel(this);
    ui_.energyUnitBox = named("cboEnergyUnit", new QComboBox(this));
    for (Unit unit : {Unit::ElectronVolt, Unit::KilojoulePerMole})
        ui_.energyUnitBox->addItem(qtText(unitSymbol(unit, "")), static_cast<int>(unit));
    ui_.energyUnitLabel->setBuddy(ui_.energyUnitBox);
}

QLayout* ElementExplorerWindow::arrangeChoices()
{
    auto* choices = new QGridLayout;
    choices->addWidget(ui_.searchLabel, 0, 0);
    choices->addWidget(ui_.searchField, 0, 1);
    choices->addWidget(ui_.colourByLabel, 0, 2);
    choices->addWidget(ui_.colourByBox, 0, 3);
    auto* scale = new QHBoxLayout;
    scale->addWidget(ui_.logScaleBox);
    scale->addSpacing(12);
    scale->addWidget(ui_.paletteLabel);
    scale->addWidget(ui_.paletteBox);
    scale->addStretch();
    choices->addLayout(scale, 0, 4);

    choices->addWidget(ui_.temperatureLabel, 1, 0);
    auto* temperature = new QHBoxLayout;
    temperature->addWidget(ui_.temperatureSlider, 1);
    temperature->addWidget(ui_.temperatureField);
    temperature->addWidget(ui_.kelvinLabel);
    choices->addLayout(temperature, 1, 1);
    choices->addWidget(ui_.temperatureUnitLabel, 1, 2);
    choices->addWidget(ui_.temperatureUnitBox, 1, 3);
    auto* energy = new QHBoxLayout;
    energy->addWidget(ui_.energyUnitLabel);
    energy->addWidget(ui_.energyUnitBox);
    energy->addStretch();
    choices->addLayout(energy, 1, 4);
    choices->addWidget(ui_.temperatureError, 2, 1, 1, 4);
    choices->addWidget(ui_.searchError, 3, 1, 1, 4);
    choices->setColumnStretch(1, 2);
    choices->setColumnStretch(4, 1);
    return choices;
}

QWidget* ElementExplorerWindow::buildTablePage()
{
    auto* page = named("pagTable", new QWidget);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    ui_.table = named("tblPeriodic", new PeriodicTableView(page));
    layout->addWidget(ui_.table);
    return page;
}

QWidget* ElementExplorerWindow::buildGridPage()
{
    // Filled when first shown: most visits never open it, and the window opens sooner.
    auto* page = named("pagData", new QWidget);
    new QVBoxLayout(page);
    return page;
}

void ElementExplorerWindow::fillGridPage()
{
    if (ui_.grid != nullptr)
        return;
    QWidget* page = ui_.tabs->widget(1);
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* bar = new QHBoxLayout;
    ui_.columnsButton = named("cmdColumns", new QToolButton(page));
    ui_.columnsButton->setPopupMode(QToolButton::InstantPopup);
    ui_.columnsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ui_.columnsMenu = named("mnuColumns", new QMenu(ui_.columnsButton));
    ui_.columnsButton->setMenu(ui_.columnsMenu);
    ui_.sortLabel = new QLabel(page);
    ui_.sortBox = named("cboSortBy", new QComboBox(page));
    ui_.sortLabel->setBuddy(ui_.sortBox);
    ui_.descendingBox = named("chkDescending", new QCheckBox(page));
    ui_.copyButton = named("cmdCopyTable", new QPushButton(page));
    ui_.saveButton = named("cmdSaveCsv", new QPushButton(page));
    ui_.rowsLabel = named("lblRows", new QLabel(page));
    bar->addWidget(ui_.columnsButton);
    bar->addSpacing(12);
    bar->addWidget(ui_.sortLabel);
    bar->addWidget(ui_.sortBox);
    bar->addWidget(ui_.descendingBox);
    bar->addStretch();
    bar->addWidget(ui_.rowsLabel);
    bar->addWidget(ui_.copyButton);
    bar->addWidget(ui_.saveButton);
    layout->addLayout(bar);

    ui_.grid = named("grdElements", new QTableView(page));
    ui_.grid->setModel(model_);
    ui_.grid->setSortingEnabled(true);
    ui_.grid->sortByColumn(0, Qt::AscendingOrder);
    ui_.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui_.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_.grid->setTabKeyNavigation(false);
    ui_.grid->verticalHeader()->hide();
    ui_.grid->horizontalHeader()->setSectionsMovable(true);
    layout->addWidget(ui_.grid, 1);

    for (int c = 0; c < model_->columnCount(); ++c) {
        QAction* shown = ui_.columnsMenu->addAction(QString());
        shown->setCheckable(true);
        shown->setChecked(true);
        connect(shown, &QAction::toggled, this,
                [this, c](bool on) { ui_.grid->setColumnHidden(c, !on); });
        ui_.sortBox->addItem(QString(), c);
    }
    setTabChain({ui_.columnsButton, ui_.sortBox, ui_.descendingBox, ui_.copyButton, ui_.saveButton,
                 ui_.grid});
    setGridTexts();
    connectGrid();
    showRowCount();
}

void ElementExplorerWindow::nameRecords(QComboBox* box, int first)
{
    for (int i = first; i < box->count(); ++i)
        box->setItemText(i, qtText(shownName(plainText(box->itemData(i).toString()))));
}

void ElementExplorerWindow::setTexts()
{
    setWindowTitle(tr("Element Explorer"));
    ui_.searchLabel->setText(tr("&Search:"));
    ui_.searchField->setPlaceholderText(tr("Name, symbol or atomic number"));
    ui_.colourByLabel->setText(tr("Colour &by:"));
    ui_.colourByBox->setItemText(0, tr("Category"));
    ui_.colourByBox->setItemText(1, tr("Block"));
    ui_.colourByBox->setItemText(2, tr("State of matter"));
    nameRecords(ui_.colourByBox, kFirstRecordItem);
    ui_.logScaleBox->setText(tr("&Logarithmic scale"));
    ui_.paletteLabel->setText(tr("&Palette:"));
    ui_.paletteBox->setItemText(0, tr("Viridis"));
    ui_.paletteBox->setItemText(1, tr("Cividis"));
    ui_.temperatureLabel->setText(tr("&Temperature:"));
    ui_.temperatureSlider->setAccessibleName(tr("Temperature in kelvin"));
    ui_.temperatureField->setAccessibleName(tr("Temperature in kelvin"));
    ui_.temperatureUnitLabel->setText(tr("Temperatures &in:"));
    ui_.energyUnitLabel->setText(tr("&Energies in:"));
    ui_.tabs->setTabText(0, tr("Periodic t&able"));
    ui_.tabs->setTabText(1, tr("&Data table"));
    ui_.tabs->setTabText(2, tr("T&rends"));
    ui_.table->setAccessibleName(tr("Periodic table"));
    ui_.details->setAccessibleName(tr("Details of the element"));
    setGridTexts();
    setTrendTexts();
}

void ElementExplorerWindow::setGridTexts()
{
    if (ui_.grid == nullptr)
        return;

    ui_.columnsButton->setText(tr("&Columns"));
    ui_.sortLabel->setText(tr("Sort b&y:"));
    ui_.descendingBox->setText(tr("Descendin&g"));
    ui_.copyButton->setText(tr("C&opy table"));
    ui_.saveButton->setText(tr("Sa&ve as CSV..."));
    ui_.grid->setAccessibleName(tr("All elements"));
    const QList<QAction*> columns = ui_.columnsMenu->actions();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        columns[c]->setText(title);
        ui_.sortBox->setItemText(c, title);
    }
    // Titles and numbers whole: they change with the units and the language.
    ui_.grid->resizeColumnsToContents();
}

}  // namespace titrava
