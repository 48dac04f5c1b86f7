// The Titration window's layout and its texts.
#include <logic/colours/colour.h>
#include <logic/conventions/convention.h>
#include <logic/numbers/numbers.h>
#include <logic/titration/titre_results.h>
#include <windows/charts/axis_chart.h>
#include <windows/common/qt_colours.h>
#include <windows/common/text_bridge.h>
#include <windows/common/window_parts.h>
#include <windows/titration/titration_window.h>

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace titrava {
namespace {

QLabel* prompt(QWidget* buddy)
{
    auto* label = new QLabel;
    label->setBuddy(buddy);
    return label;
}

// A page scrolled as a whole where a small screen at a large scale cannot hold it.
QWidget* scrolled(QLayout* layout)
{
    auto* content = new QWidget;
    content->setLayout(layout);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

// A number as the convention file writes it, in the region's form.
QString regional(const std::string& written)
{
    return qtText(regionalText(written, regionalDecimalSeparator()));
}

}  // namespace

void TitrationWindow::buildLayout(const QString& chartLibrary)
{
    pages_ = named("tabPages", new QTabWidget);
    pages_->addTab(buildResultsPage(), QString());
    pages_->addTab(buildCurvePage(chartLibrary), QString());
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(pages_);
    colourErrors();
    orderTabs();
}

// Once the pages are in the window: tab order joins widgets of one window only.
void TitrationWindow::orderTabs()
{
    const ResultsPage& r = results_;
    QWidget* results[] = {r.runs,
                          r.rough,
                          r.tolerance,
                          r.knownByConcentration,
                          r.concentration,
                          r.knownByStandard,
                          r.standardMass,
                          r.standardFormula,
                          r.flaskVolume,
                          r.aliquot,
                          r.dilution,
                          r.analyteFormula,
                          r.ratioTyped,
                          r.ratio,
                          r.ratioFromEquation,
                          r.equation,
                          r.titrant,
                          r.analyte,
                          r.burette,
                          r.pipette,
                          r.balance,
                          r.flaskUncertainty,
                          r.working,
                          r.copy};
    for (std::size_t i = 1; i < std::size(results); ++i)
        setTabOrder(results[i - 1], results[i]);
    const CurvePage& c = curve_;
    QWidget* curve[] = {
        c.flask,      c.concentration, c.volume,       c.pka,           c.titrantConcentration,
        c.titrantPka, c.indicatorName, c.indicatorLow, c.indicatorHigh, c.addIndicator,
        c.features,   c.readings,      c.loadReadings, c.chart,         c.slopeChart,
        c.exports[0], c.exports[1],    c.exports[2],   c.exports[3]};
    for (std::size_t i = 1; i < std::size(curve); ++i)
        setTabOrder(curve[i - 1], curve[i]);
}

QWidget* TitrationWindow::buildResultsPage()
{
    ResultsPage& r = results_;
    r.runs = named("grdRuns", new QTableWidget(0, RunColumns));
    r.runsPrompt = prompt(r.runs);
    r.runs->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    r.runs->setSelectionMode(QAbstractItemView::SingleSelection);
    r.runs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    r.runs->setTabKeyNavigation(false);
    r.runs->setWordWrap(true);
    QHeaderView* header = r.runs->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(OutcomeColumn, QHeaderView::Stretch);
    r.runs->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    r.rough = named("spnRough", new QSpinBox);
    r.rough->setRange(0, 1);
    r.roughPrompt = prompt(r.rough);
    r.tolerance = named("txtTolerance", new QLineEdit);
    r.tolerancePrompt = prompt(r.tolerance);

    r.knownGroup = named("fraKnown", new QGroupBox);
    r.knownByConcentration = named("optKnownConcentration", new QRadioButton);
    r.knownByConcentration->setChecked(true);
    r.concentration = named("txtConcentration", new QLineEdit);
    r.concentrationPrompt = prompt(r.concentration);
    r.knownByStandard = named("optPrimaryStandard", new QRadioButton);
    r.standardMass = named("txtStandardMass", new QLineEdit);
    r.massPrompt = prompt(r.standardMass);
    r.standardFormula = named("txtStandardFormula", new QLineEdit);
    r.standardFormulaPrompt = prompt(r.standardFormula);
    r.flaskVolume = named("txtFlaskVolume", new QLineEdit);
    r.flaskPrompt = prompt(r.flaskVolume);
    auto* knownButtons = new QButtonGroup(this);
    knownButtons->addButton(r.knownByConcentration);
    knownButtons->addButton(r.knownByStandard);
    auto* known = new QGridLayout(r.knownGroup);
    known->addWidget(r.knownByConcentration, 0, 0, 1, 2);
    known->addWidget(r.concentrationPrompt, 1, 0);
    known->addWidget(r.concentration, 1, 1);
    known->addWidget(r.knownByStandard, 2, 0, 1, 2);
    known->addWidget(r.massPrompt, 3, 0);
    known->addWidget(r.standardMass, 3, 1);
    known->addWidget(r.standardFormulaPrompt, 4, 0);
    known->addWidget(r.standardFormula, 4, 1);
    known->addWidget(r.flaskPrompt, 5, 0);
    known->addWidget(r.flaskVolume, 5, 1);

    r.aliquot = named("txtAliquot", new QLineEdit);
    r.aliquotPrompt = prompt(r.aliquot);
    r.dilution = named("txtDilution", new QLineEdit);
    r.dilutionPrompt = prompt(r.dilution);

    r.ratioGroup = named("fraRatio", new QGroupBox);
    r.ratioTyped = named("optRatioTyped", new QRadioButton);
    r.ratioTyped->setChecked(true);
    r.ratio = named("txtRatio", new QLineEdit(QStringLiteral("1:1")));
    r.ratioFromEquation = named("optRatioEquation", new QRadioButton);
    r.equation = named("txtEquation", new QLineEdit);
    r.titrant = named("txtTitrant", new QLineEdit);
    r.titrantPrompt = prompt(r.titrant);
    r.analyte = named("txtAnalyte", new QLineEdit);
    r.analytePrompt = prompt(r.analyte);
    r.equationLabel = named("lblEquation", new QLabel);
    r.equationLabel->setWordWrap(true);
    r.equationLabel->setTextFormat(Qt::PlainText);
    auto* ratioButtons = new QButtonGroup(this);
    ratioButtons->addButton(r.ratioTyped);
    ratioButtons->addButton(r.ratioFromEquation);
    auto* ratio = new QGridLayout(r.ratioGroup);
    ratio->addWidget(r.ratioTyped, 0, 0);
    ratio->addWidget(r.ratio, 0, 1);
    ratio->addWidget(r.ratioFromEquation, 1, 0, 1, 2);
    ratio->addWidget(r.equation, 2, 0, 1, 2);
    ratio->addWidget(r.titrantPrompt, 3, 0);
    ratio->addWidget(r.titrant, 3, 1);
    ratio->addWidget(r.analytePrompt, 4, 0);
    ratio->addWidget(r.analyte, 4, 1);
    ratio->addWidget(r.equationLabel, 5, 0, 1, 2);

    r.analyteFormula = named("txtAnalyteFormula", new QLineEdit);
    r.formulaPrompt = prompt(r.analyteFormula);

    r.apparatusGroup = named("fraApparatus", new QGroupBox);
    r.burette = named("txtBurette", new QLineEdit);
    r.burettePrompt = prompt(r.burette);
    r.pipette = named("txtPipette", new QLineEdit);
    r.pipettePrompt = prompt(r.pipette);
    r.balance = named("txtBalance", new QLineEdit);
    r.balancePrompt = prompt(r.balance);
    r.flaskUncertainty = named("txtFlaskUncertainty", new QLineEdit);
    r.flaskUncertaintyPrompt = prompt(r.flaskUncertainty);
    auto* apparatus = new QFormLayout(r.apparatusGroup);
    apparatus->addRow(r.burettePrompt, r.burette);
    apparatus->addRow(r.pipettePrompt, r.pipette);
    apparatus->addRow(r.balancePrompt, r.balance);
    apparatus->addRow(r.flaskUncertaintyPrompt, r.flaskUncertainty);

    r.convention = named("lblConvention", new QLabel);
    r.convention->setWordWrap(true);
    r.answer = named("lblAnswer", new QLabel);
    r.answer->setTextFormat(Qt::PlainText);
    r.answer->setWordWrap(true);
    r.answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = r.answer->font();
    bold.setBold(true);
    r.answer->setFont(bold);
    r.error = errorLabel("lblResultError");
    r.working = named("txtWorking", new QPlainTextEdit);
    r.working->setReadOnly(true);
    r.working->setTabChangesFocus(true);
    r.workingPrompt = prompt(r.working);
    r.copy = named("cmdCopy", new QPushButton);

    auto* runOptions = new QFormLayout;
    runOptions->addRow(r.roughPrompt, r.rough);
    runOptions->addRow(r.tolerancePrompt, r.tolerance);
    auto* left = new QVBoxLayout;
    left->addWidget(r.runsPrompt);
    left->addWidget(r.runs, 1);
    left->addLayout(runOptions);
    left->addWidget(r.convention);

    auto* solution = new QFormLayout;
    solution->addRow(r.aliquotPrompt, r.aliquot);
    solution->addRow(r.dilutionPrompt, r.dilution);
    solution->addRow(r.formulaPrompt, r.analyteFormula);
    auto* middle = new QVBoxLayout;
    middle->addWidget(r.knownGroup);
    middle->addLayout(solution);
    middle->addWidget(r.ratioGroup);
    middle->addWidget(r.apparatusGroup);
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(r.answer);
    right->addWidget(r.error);
    right->addWidget(r.workingPrompt);
    right->addWidget(r.working, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(r.copy);
    right->addLayout(buttons);

    auto* page = new QHBoxLayout;
    page->addLayout(left, 4);
    page->addLayout(middle, 3);
    page->addLayout(right, 4);

    return named("pageResults", scrolled(page));
}

QWidget* TitrationWindow::buildCurvePage(const QString& chartLibrary)
{
    CurvePage& c = curve_;
    c.flask = named("cboFlask", new QComboBox);
    c.flask->addItem(QString());
    c.flask->addItem(QString());
    c.flaskPrompt = prompt(c.flask);
    c.concentration = named("txtCurveConcentration", new QLineEdit);
    c.concentrationPrompt = prompt(c.concentration);
    c.volume = named("txtCurveVolume", new QLineEdit);
    c.volumePrompt = prompt(c.volume);
    c.pka = named("txtPka", new QLineEdit);
    c.pkaPrompt = prompt(c.pka);
    c.titrantConcentration = named("txtCurveTitrantConcentration", new QLineEdit);
    c.titrantPrompt = prompt(c.titrantConcentration);
    c.titrantPka = named("txtCurveTitrantPka", new QLineEdit);
    c.titrantPkaPrompt = prompt(c.titrantPka);
    c.indicatorName = named("txtIndicatorName", new QLineEdit);
    c.indicatorPrompt = prompt(c.indicatorName);
    c.indicatorLow = named("txtIndicatorLow", new QLineEdit);
    c.indicatorHigh = named("txtIndicatorHigh", new QLineEdit);
    c.addIndicator = named("cmdAddIndicator", new QPushButton);
    c.features = named("lstFeatures", new QListWidget);
    c.features->setWordWrap(true);
    c.featuresPrompt = prompt(c.features);
    c.error = errorLabel("lblCurveError");
    c.readings = named("txtReadings", new QPlainTextEdit);
    c.readings->setTabChangesFocus(true);
    c.readingsPrompt = prompt(c.readings);
    c.loadReadings = named("cmdLoadReadings", new QPushButton);
    c.readingsError = errorLabel("lblReadingsError");

    c.chart = new AxisChart(services_.messages, services_.saveFiles, chartLibrary);
    named("chtCurve", c.chart);
    c.slopeChart = new AxisChart(services_.messages, services_.saveFiles, chartLibrary);
    named("chtSlope", c.slopeChart);
    const char* exportNames[] = {"cmdCopyImage", "cmdSaveImage", "cmdSaveData", "cmdPrint"};
    const char* actionNames[] = {"CopyImage", "SaveImage", "SaveData", "PrintPlot"};
    auto* exports = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        c.exports[i] = named(exportNames[i], new QToolButton);
        for (QAction* action : c.chart->actions())
            if (action->objectName() == QLatin1String(actionNames[i]))
                c.exports[i]->setDefaultAction(action);
        c.exports[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        exports->addWidget(c.exports[i]);
    }
    exports->addStretch(1);

    auto* form = new QFormLayout;
    form->addRow(c.flaskPrompt, c.flask);
    form->addRow(c.concentrationPrompt, c.concentration);
    form->addRow(c.volumePrompt, c.volume);
    form->addRow(c.pkaPrompt, c.pka);
    form->addRow(c.titrantPrompt, c.titrantConcentration);
    form->addRow(c.titrantPkaPrompt, c.titrantPka);
    auto* indicator = new QHBoxLayout;
    indicator->addWidget(c.indicatorName, 2);
    indicator->addWidget(c.indicatorLow, 1);
    indicator->addWidget(c.indicatorHigh, 1);
    indicator->addWidget(c.addIndicator);
    auto* readingButtons = new QHBoxLayout;
    readingButtons->addStretch(1);
    readingButtons->addWidget(c.loadReadings);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(c.error);
    left->addWidget(c.indicatorPrompt);
    left->addLayout(indicator);
    left->addWidget(c.featuresPrompt);
    left->addWidget(c.features, 2);
    left->addWidget(c.readingsPrompt);
    left->addWidget(c.readings, 1);
    left->addLayout(readingButtons);
    left->addWidget(c.readingsError);

    auto* charts = new QSplitter(Qt::Vertical);
    charts->addWidget(c.chart);
    charts->addWidget(c.slopeChart);
    charts->setStretchFactor(0, 3);
    charts->setStretchFactor(1, 1);
    charts->setChildrenCollapsible(false);
    auto* right = new QVBoxLayout;
    right->addWidget(charts, 1);
    right->addLayout(exports);

    auto* page = new QHBoxLayout;
    page->addLayout(left, 2);
    page->addLayout(right, 5);

    return named("pageCurve", scrolled(page));
}

void TitrationWindow::colourErrors()
{
    const QColor colour = errorColour(palette());
    for (QLabel* label : {results_.error, curve_.error, curve_.readingsError}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colour);
        label->setPalette(colours);
    }
}

void TitrationWindow::setTexts()
{
    const Convention& convention = services_.conventions.current();
    const VolumeUnitTexts units = volumeUnitTexts(convention.volumeUnits);
    const QString small = qtText(units.small);
    const QString molar = qtText("mol " + units.perLarge);
    setWindowTitle(tr("Titration"));
    pages_->setTabText(0, tr("&Results"));
    pages_->setTabText(1, tr("pH c&urve"));

    ResultsPage& r = results_;
    r.runsPrompt->setText(tr("Ru&ns: the burette readings, or the titre alone"));
    r.runs->setHorizontalHeaderLabels({tr("Initial /%1").arg(small), tr("Final /%1").arg(small),
                                       tr("Titre /%1").arg(small), tr("Outcome")});
    r.runs->horizontalHeaderItem(InitialColumn)
        ->setToolTip(tr("The burette reading before the run"));
    r.runs->horizontalHeaderItem(FinalColumn)->setToolTip(tr("The burette reading after the run"));
    r.runs->horizontalHeaderItem(TitreColumn)
        ->setToolTip(tr("The titre alone, where the readings are not given"));
    r.runs->setAccessibleName(tr("Runs"));
    r.roughPrompt->setText(tr("Roug&h run:"));
    r.rough->setSpecialValueText(tr("none"));
    r.tolerancePrompt->setText(tr("T&olerance /%1:").arg(small));
    r.tolerance->setPlaceholderText(regional(convention.titreToleranceText));
    r.knownGroup->setTitle(tr("The titrant in the burette"));
    r.knownByConcentration->setText(tr("&Known concentration"));
    r.concentrationPrompt->setText(tr("Concentration /%1:").arg(molar));
    r.knownByStandard->setText(tr("Made up from a primary &standard"));
    r.massPrompt->setText(tr("&Mass weighed /g:"));
    r.standardFormulaPrompt->setText(tr("&Formula of the standard:"));
    r.standardFormula->setPlaceholderText(tr("such as Na2CO3"));
    r.flaskPrompt->setText(tr("Flask &volume /%1:").arg(small));
    r.aliquotPrompt->setText(tr("&Aliquot of the analyte /%1:").arg(small));
    r.dilutionPrompt->setText(tr("&Dilution factor:"));
    r.dilution->setPlaceholderText(tr("1, none"));
    r.formulaPrompt->setText(tr("Analyte's formula, for &g %1:").arg(qtText(units.perLarge)));
    r.analyteFormula->setPlaceholderText(tr("optional, such as H2SO4"));
    r.ratioGroup->setTitle(tr("Mole ratio, titrant : analyte"));
    r.ratioTyped->setText(tr("T&yped:"));
    r.ratio->setAccessibleName(tr("Mole ratio"));
    r.ratioFromEquation->setText(tr("From a balanced &equation:"));
    r.equation->setPlaceholderText(tr("such as H2SO4 + NaOH -> Na2SO4 + H2O"));
    r.equation->setAccessibleName(tr("Equation"));
    r.titrantPrompt->setText(tr("T&itrant:"));
    r.analytePrompt->setText(tr("Ana&lyte:"));
    r.apparatusGroup->setTitle(tr("Apparatus uncertainties"));
    r.burettePrompt->setText(tr("&Burette, each reading ± %1:").arg(small));
    r.pipettePrompt->setText(tr("&Pipette ± %1:").arg(small));
    r.balancePrompt->setText(tr("Balance, each reading ± g:"));
    r.flaskUncertaintyPrompt->setText(tr("Volumetric flask ± %1:").arg(small));
    r.workingPrompt->setText(tr("&Working:"));
    r.working->setAccessibleName(tr("Working"));
    r.answer->setAccessibleName(tr("Answer"));
    r.copy->setText(tr("&Copy result and working"));
    const std::string language = plainText(QLocale().name());
    r.convention->setText(tr("Convention: %1. Titres agree within %2 %3.")
                              .arg(qtText(conventionTitle(convention, language)),
                                   regional(convention.titreToleranceText), small));

    CurvePage& c = curve_;
    c.flaskPrompt->setText(tr("&Flask holds:"));
    c.flask->setItemText(0, tr("an acid"));
    c.flask->setItemText(1, tr("a base"));
    c.flask->setToolTip(tr("The titrant is of the other kind: a base for an acid, an acid for a "
                           "base"));
    c.concentrationPrompt->setText(tr("C&oncentration /mol dm⁻³:"));
    c.volumePrompt->setText(tr("&Volume /cm³:"));
    c.pkaPrompt->setText(tr("p&Ka values:"));
    c.pka->setPlaceholderText(tr("none: strong; up to three, such as 2.15; 7.21; 12.32"));
    c.pka->setToolTip(tr("A base is given by the pKa values of its conjugate acid: ammonia 9.25"));
    c.titrantPrompt->setText(tr("&Titrant /mol dm⁻³:"));
    c.titrantPkaPrompt->setText(tr("Titrant's pKa (&weak only):"));
    c.titrantPka->setPlaceholderText(tr("none: strong"));
    c.indicatorPrompt->setText(tr("Add an i&ndicator: its name and colour change range"));
    c.indicatorName->setPlaceholderText(tr("name"));
    c.indicatorLow->setPlaceholderText(tr("from pH"));
    c.indicatorHigh->setPlaceholderText(tr("to pH"));
    c.indicatorLow->setAccessibleName(tr("Colour change from pH"));
    c.indicatorHigh->setAccessibleName(tr("Colour change to pH"));
    c.addIndicator->setText(tr("A&dd"));
    c.featuresPrompt->setText(tr("&Points read off the curve:"));
    c.readingsPrompt->setText(tr("Your &meter readings: volume and pH, one pair a line"));
    c.loadReadings->setText(tr("&Load CSV..."));
    c.chart->setAccessibleName(tr("pH curve"));
    c.slopeChart->setAccessibleName(tr("dpH/dV"));
    calculate();
    drawCurve();
}

}  // namespace titrava
