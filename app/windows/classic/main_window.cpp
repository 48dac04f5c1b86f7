#include <windows/classic/main_window.h>

#include <logic/elements/element_loader.h>
#include <logic/solutions/solution_calculators.h>
#include <windows/common/program_title.h>
#include <windows/common/result_text.h>
#include <windows/common/tab_strip.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace titrava {

namespace {

void clearResult(QLabel* result)
{
    result->clear();
    result->setToolTip({});
}

}  // namespace

MainWindow::MainWindow(const WindowServices& services) : services_(services)
{
    setObjectName(QStringLiteral("Form1"));
    // The client area and, roughly, the menu bar above it.
    decideZoom(this, kClientWidth, kClientHeight + kMenuBarHeight);
    buildLayout();
    setTexts();
    setWindowPlace(this, 3300, 1995);
    // As large as its client area, which a change of zoom resizes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectHandlers();
    services_.zoom.follow(this, false);  // its View menu has the keys
}

void MainWindow::connectHandlers()
{
    connect(ui_.showTipsBox, &QCheckBox::toggled, this, &MainWindow::tipsAtStartupChanged);
    connect(ui_.elementsButton, &QPushButton::clicked, this, &MainWindow::massCalculatorRequested);
    connect(ui_.periodicTableButton, &QPushButton::clicked, this,
            &MainWindow::openPropertiesViewer);
    connect(ui_.clearButton, &QPushButton::clicked, this, &MainWindow::molarMassClearRequested);
    connect(ui_.massPage.massNeededButton, &QPushButton::clicked, this, &MainWindow::computeMass);
    connect(ui_.concentrationPage.concentrationButton, &QPushButton::clicked, this,
            &MainWindow::computeConcentration);
    connect(ui_.quitButton, &QPushButton::clicked, this, &MainWindow::quitRequested);
    // An old result beside changed inputs would read as theirs; Enter in a field calculates.
    const struct {
        std::array<QLineEdit*, 3> fields;
        QPushButton* button;
        QLabel* result;
    } calculators[] = {
        {{ui_.massPage.molarMass.field, ui_.massPage.concentrationField, ui_.massPage.volumeField},
         ui_.massPage.massNeededButton,
         ui_.massPage.massLabel},
        {{ui_.concentrationPage.molarMass.field, ui_.concentrationPage.massField,
          ui_.concentrationPage.volumeField},
         ui_.concentrationPage.concentrationButton,
         ui_.concentrationPage.concentrationLabel}};
    for (const auto& [fields, button, result] : calculators) {
        for (QLineEdit* field : fields) {
            // A copy: a structured binding cannot be captured by every compiler we build with.
            QLabel* label = result;
            connect(field, &QLineEdit::textChanged, label, [label] { clearResult(label); });
            connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
        }
    }
    connect(ui_.exitAction, &QAction::triggered, this, &MainWindow::quitRequested);
    connect(ui_.zoomInAction, &QAction::triggered, &services_.zoom, &WindowZoom::zoomIn);
    connect(ui_.zoomOutAction, &QAction::triggered, &services_.zoom, &WindowZoom::zoomOut);
    connect(ui_.actualSizeAction, &QAction::triggered, &services_.zoom, &WindowZoom::actualSize);
    connect(&services_.zoom, &WindowZoom::changed, this, &MainWindow::showZoomChoices);
    // The units' captions follow the convention.
    connect(&services_.conventions, &ConventionChoice::changed, this, &MainWindow::setTexts);
}

void MainWindow::load()
{
    setStatusText(tr("Ready"));
    const bool showTips = services_.setting.showTips();
    ui_.showTipsBox->setChecked(showTips);
    if (showTips) {
        emit tipWindowRequested();
        emit tipsAtStartupConfirmed(true);
    }
}

void MainWindow::setStatusText(const QString& text)
{
    ui_.statusText->setText(text);
    emit statusTextChanged(text);
    // The element table load blocks the event loop; show each phase as it starts.
    if (ui_.statusText->isVisible())
        ui_.statusText->repaint();
}

void MainWindow::showTipsAtStartup(bool on)
{
    ui_.showTipsBox->setChecked(on);
}

void MainWindow::setBusy(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainWindow::showMolarMass(const QString& total)
{
    ui_.massPage.molarMass.field->setText(total);
    ui_.concentrationPage.molarMass.field->setText(total);
}

void MainWindow::addMolarMassTotal(const QString& total)
{
    const auto own = [this](const QLineEdit* field) -> std::optional<QString> {
        if (roadTotal_ && field->text() == *roadTotal_)
            return std::nullopt;
        return field->text();
    };
    beforeAdditions_.push_back(
        {own(ui_.massPage.molarMass.field), own(ui_.concentrationPage.molarMass.field)});
    showMolarMass(total);
    roadTotal_ = total;
}

void MainWindow::undoMolarMassTotal(const QString& total, int additions)
{
    // The road's undo and this one count the same additions, unless another convention could
    // not weigh them all again: then the road's count holds.
    const auto left = static_cast<std::size_t>(std::max(additions, 0));
    if (left < beforeAdditions_.size()) {
        const MolarMassFields before = beforeAdditions_[left];
        beforeAdditions_.resize(left);
        ui_.massPage.molarMass.field->setText(before.massNeeded.value_or(total));
        ui_.concentrationPage.molarMass.field->setText(before.concentration.value_or(total));
    } else {
        reviseMolarMassTotal(total);
    }
    roadTotal_ = left == 0 ? std::nullopt : std::optional<QString>(total);
}

void MainWindow::reviseMolarMassTotal(const QString& total)
{
    for (QLineEdit* field : {ui_.massPage.molarMass.field, ui_.concentrationPage.molarMass.field})
        if (roadTotal_ && field->text() == *roadTotal_)
            field->setText(total);
    roadTotal_ = total;
}

void MainWindow::openMassCalculator()
{
    ui_.elementsButton->click();
}

void MainWindow::openElementProperties()
{
    ui_.periodicTableButton->click();
}

void MainWindow::clearInputFields()
{
    roadTotal_.reset();
    beforeAdditions_.clear();
    for (QLineEdit* field : {ui_.massPage.molarMass.field, ui_.massPage.concentrationField,
                             ui_.massPage.volumeField, ui_.concentrationPage.molarMass.field,
                             ui_.concentrationPage.massField, ui_.concentrationPage.volumeField})
        field->clear();
    // Also when the fields were empty already: a result of empty fields is no less stale.
    clearResult(ui_.massPage.massLabel);
    clearResult(ui_.concentrationPage.concentrationLabel);
}

void MainWindow::showTableLoadFailure(const QString& cause, const QString& message)
{
    tableLoadFailed_ = true;
    setStatusText(cause);
    services_.messages.show(this, programTitle(), message);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit quitRequested();
}

void MainWindow::openPropertiesViewer()
{
    const QString loading = tr("Loading database...");
    setStatusText(loading);
    emit propertiesViewerRequested();
    // A load that ran told its own end; when none ran, nothing else would.
    if (ui_.statusText->text() == loading)
        setStatusText(qtText(phaseText(LoadPhase::Ready)));
}

// A calculation without a result empties the label and its working: an old answer beside
// new inputs would read as theirs.
void MainWindow::showCalcResult(const Result<CalcAnswer>& result, QLabel* label,
                                std::initializer_list<QLineEdit*> fields)
{
    if (result) {
        label->setText(
            fittingResultText(*label, result->value, result->unit, regionalDecimalSeparator()));
        label->setToolTip(qtText(result->working.text()));
        if (services_.working.record(result))
            emit workingRecorded();
        return;
    }
    clearResult(label);
    // A failure without a message is dropped without a word.
    if (result.failure().message.empty())
        return;
    services_.messages.show(this, qtText(translate("Calculators", kOopsTitle.data())),
                            refusalText(result.failure().message));
    for (QLineEdit* field : fields)
        field->clear();
}

void MainWindow::computeMass()
{
    const MassPage& p = ui_.massPage;
    const Result<CalcAnswer> result =
        anyCutAtLimit({p.molarMass.field, p.concentrationField, p.volumeField})
            ? Result<CalcAnswer>(fail(plainText(cutAtLimitText())))
            : titrava::computeMassNeeded(
                  plainText(p.molarMass.field->text()), plainText(p.concentrationField->text()),
                  plainText(p.volumeField->text()), regionalDecimalSeparator(),
                  services_.conventions.current());
    massCalculated_ = true;
    showCalcResult(
        result, ui_.massPage.massLabel,
        {ui_.massPage.molarMass.field, ui_.massPage.concentrationField, ui_.massPage.volumeField});
}

void MainWindow::computeConcentration()
{
    const ConcentrationPage& p = ui_.concentrationPage;
    const Result<CalcAnswer> result =
        anyCutAtLimit({p.molarMass.field, p.massField, p.volumeField})
            ? Result<CalcAnswer>(fail(plainText(cutAtLimitText())))
            : titrava::computeConcentration(
                  plainText(p.molarMass.field->text()), plainText(p.massField->text()),
                  plainText(p.volumeField->text()), regionalDecimalSeparator(),
                  services_.conventions.current());
    concentrationCalculated_ = true;
    showCalcResult(result, ui_.concentrationPage.concentrationLabel,
                   {ui_.concentrationPage.molarMass.field, ui_.concentrationPage.massField,
                    ui_.concentrationPage.volumeField});
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QMainWindow::changeEvent(event);
}

}  // namespace titrava
