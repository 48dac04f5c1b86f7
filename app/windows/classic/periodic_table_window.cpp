#include <windows/classic/periodic_table_window.h>

#include <logic/elements/element_loader.h>
#include <logic/formula/molar_mass_calculator.h>
#include <windows/common/caption_fit.h>
#include <windows/common/help_topic.h>
#include <windows/common/program_title.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>
#include <windows/common/window_front.h>

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace titrava {

PeriodicTableWindow::PeriodicTableWindow(const WindowServices& services) : services_(services)
{
    setObjectName(QStringLiteral("Form2"));
    buildLayout();
    setTexts();
    setWindowPlace(this, 60, 345);
    services_.zoom.follow(this);
    for (int n = 1; n <= kElementCount; ++n)
        connect(ui_.elementButtons[static_cast<std::size_t>(n)], &QPushButton::clicked, this,
                [this, n] { elementClicked(n); });
    connect(ui_.clearButton, &QPushButton::clicked, this, &PeriodicTableWindow::clearCalculator);
    connect(ui_.waterButton, &QPushButton::clicked, this, &PeriodicTableWindow::addWater);
    // The total and the formula outlive a closed window: a new one shows what it adds to.
    services_.massCalc.setConvention(services_.conventions.current(), regionalDecimalSeparator());
    const MassCalcScreen& screen = services_.massCalc.screen();
    ui_.selectedLabel->setText(qtText(screen.selected));
    ui_.totalLabel->setText(qtText(screen.total));
    ui_.formulaLabel->setText(qtText(services_.massCalc.formula().printed()));
    ui_.totalLabel->setToolTip(qtText(services_.massCalc.working().text()));
}

bool PeriodicTableWindow::load()
{
    return true;
}

void PeriodicTableWindow::showIn(TableMode mode)
{
    mode_ = mode;
    // F1 opens the manual on the mode the window is in.
    setProperty(kHelpTopicProperty, mode == TableMode::MassCalculator
                                        ? QStringLiteral("Form2.masscalc")
                                        : QStringLiteral("Form2.PT"));
    if (mode == TableMode::MassCalculator) {
        bringToFront(this);
        setFrameCaption();
        setModeControlsVisible(true);
    } else {
        setFrameCaption();
        setModeControlsVisible(false);
        bringToFront(this);
    }
}

void PeriodicTableWindow::setTexts()
{
    setWindowTitle(tr("Periodic Table"));
    ui_.clearButton->setText(tr("Clear and start over"));
    ui_.selectedCaption->setText(tr("Selected:"));
    ui_.totalCaption->setText(tr("Total:"));
    ui_.waterButton->setText(tr(".nH2O"));
    // On every creation, so a window opened again still names its elements, in the user's
    // language.
    for (int n = 1; n <= kElementCount; ++n)
        ui_.elementButtons[static_cast<std::size_t>(n)]->setToolTip(
            qtText(elementToolTip(services_.m, n)));
    setFrameCaption();
    fitCaptions(this);
}

void PeriodicTableWindow::setFrameCaption()
{
    if (!mode_)
        return;
    ui_.frame->setTitle(mode_ == TableMode::MassCalculator
                            ? tr("Periodic Table - Modern IUPAC - Molar Mass Calculator")
                            : tr("Periodic Table - Modern IUPAC - Element Properties"));
    fitCaption(ui_.frame);
}

void PeriodicTableWindow::setModeControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui_.clearButton, ui_.selectedCaption, ui_.selectedLabel, ui_.totalCaption,
             ui_.totalLabel, ui_.waterButton, ui_.formulaLabel}) {
        control->setVisible(visible);
        // Hidden when the window's captions were last fitted, at another zoom perhaps.
        if (visible)
            fitCaption(control);
    }
}

void PeriodicTableWindow::elementClicked(int n)
{
    services_.m.SelectedElement = static_cast<std::int16_t>(n);
    emit elementSelected(static_cast<std::int16_t>(n));
    if (mode_ == TableMode::MassCalculator)
        showMassCalc(services_.massCalc.addElement(n, regionalDecimalSeparator()));
    else if (mode_ == TableMode::Properties)
        emit elementPropertiesRequested(static_cast<std::int16_t>(n));
}

void PeriodicTableWindow::addWater()
{
    showMassCalc(services_.massCalc.addWater(regionalDecimalSeparator()));
}

void PeriodicTableWindow::clearCalculator()
{
    const MassCalcView view = services_.massCalc.clear();
    emit calculatorCleared();
    showCalculator(view);
    services_.working.revise(view.working);
    emit workingRecorded();
}

void PeriodicTableWindow::showCalculator(const MassCalcView& view)
{
    ui_.selectedLabel->setText(qtText(view.screen.selected));
    ui_.totalLabel->setText(qtText(view.screen.total));
    ui_.totalLabel->setToolTip(qtText(view.working.text()));
    ui_.formulaLabel->setText(qtText(view.formula));
}

void PeriodicTableWindow::undoAddition()
{
    if (const std::optional<MassCalcView> view = services_.massCalc.undo())
        showMassCalc(Result<MassCalcView>(*view), true);
}

void PeriodicTableWindow::keyPressEvent(QKeyEvent* event)
{
    const bool undo = event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Undo);
    if (undo && mode_ == TableMode::MassCalculator) {
        undoAddition();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PeriodicTableWindow::showMassCalc(const Result<MassCalcView>& added, bool undone)
{
    if (!added) {
        services_.messages.show(this, programTitle(), refusalText(added.failure().message));
        return;
    }
    const MassCalcView& view = *added;
    showCalculator(view);
    services_.working.revise(view.working);
    emit workingRecorded();
    const QString total = qtText(view.screen.total);
    if (undone)
        emit molarMassUndone(total, static_cast<int>(services_.massCalc.additions()));
    else
        emit molarMassAdded(total);
}

void PeriodicTableWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

}  // namespace titrava
