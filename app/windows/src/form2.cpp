#include <titrava/windows/form2.h>

#include <titrava/logic/element_loader.h>
#include <titrava/logic/molar_mass.h>
#include <titrava/windows/form1.h>
#include <titrava/windows/program.h>
#include <titrava/windows/text_bridge.h>
#include <titrava/windows/twips.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace titrava {

namespace {

// The load reports its phases on the main window's status bar and busy pointer.
class StatusBarObserver final : public LoadObserver {
public:
    explicit StatusBarObserver(Form1& main) : main_(main) {}
    void phase(LoadPhase, std::string_view statusText) override
    {
        main_.setStatusText(qtText(statusText));
    }
    void busy(bool on) override { main_.setBusy(on); }

private:
    Form1& main_;
};

}  // namespace

Form2::Form2(Program& program) : program_(program)
{
    buildLayout();
    move(px(60), px(345));
    for (int n = 1; n <= kClickableElements; ++n)
        connect(ui.Command1[static_cast<std::size_t>(n)], &QPushButton::clicked, this,
                [this, n] { elementClicked(n); });
    connect(ui.Command2, &QPushButton::clicked, this, &Form2::clearCalculator);
    connect(ui.Command3, &QPushButton::clicked, this, &Form2::addWater);
    load();
}

void Form2::load()
{
    Form1& main = program_.form1();
    StatusBarObserver observer(main);
    const QString file = program_.dataFile(QStringLiteral("elements.dat"));
    const LoadStepResult step =
        RunTableLoadStep(std::filesystem::path(QFile::encodeName(file).toStdString()),
                         program_.module1(), &observer);
    // Tool tips on every creation, so a window opened again still names its elements.
    setElementToolTips();
    if (const auto& fault = step.load.diagnostic) {
        main.setStatusText(qtText(fault->cause));
        program_.messages().show(
            &main, kProgramTitle,
            QStringLiteral("The element data could not be loaded completely.\n%1")
                .arg(qtText(fault->message())));
    }
}

void Form2::setElementToolTips()
{
    for (int n = 1; n <= kToolTipButtons; ++n)
        ui.Command1[static_cast<std::size_t>(n)]->setToolTip(
            qtText(ElementToolTip(program_.module1(), n)));
}

void Form2::setFrameCaption(const QString& caption)
{
    ui.Frame1->setTitle(caption);
}

void Form2::setModeControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{ui.Command2, ui.Label2, ui.Label1,
                                                            ui.Label3, ui.Label4, ui.Command3})
        control->setVisible(visible);
}

void Form2::elementClicked(int n)
{
    Module1& m = program_.module1();
    m.SelectedElement = static_cast<std::int16_t>(n);
    if (m.TableMode == "masscalc")
        showMolarMass(AddElementMass(m, n, regionalDecimalSeparator()));
    else if (m.TableMode == "PT")
        program_.properties().ShowElementProperties(static_cast<std::int16_t>(n));
}

void Form2::addWater()
{
    showMolarMass(AddWaterMass(program_.module1(), regionalDecimalSeparator()));
}

void Form2::clearCalculator()
{
    const MolarMassDisplay display = ClearMolarMass(program_.module1());
    program_.form1().clearInputFields();
    ui.Label1->setText(qtText(display.selected));
    ui.Label4->setText(qtText(display.total));
}

void Form2::showMolarMass(const MolarMassDisplay& display)
{
    if (!display.ok()) {
        program_.messages().show(this, kProgramTitle, qtText(display.error));
        return;
    }
    ui.Label1->setText(qtText(display.selected));
    ui.Label4->setText(qtText(display.total));
    program_.form1().showMolarMass(qtText(display.total));
}

}  // namespace titrava
