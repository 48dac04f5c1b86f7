#include <titrava/windows/form1.h>

#include <titrava/logic/solution_calculators.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/frm_about.h>
#include <titrava/windows/frm_tip.h>
#include <titrava/windows/program.h>
#include <titrava/windows/tab_strip.h>
#include <titrava/windows/text_bridge.h>
#include <titrava/windows/twips.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace titrava {

namespace {

const QString kMassCalcCaption =
    QStringLiteral("Periodic Table - Modern IUPAC - Molar Mass Calculator");
const QString kPropertiesCaption =
    QStringLiteral("Periodic Table - Modern IUPAC - Element Properties");

}  // namespace

Form1::Form1(Program& program) : program_(program)
{
    buildLayout();
    move(px(3300), px(1995));
    connectHandlers();
}

void Form1::connectHandlers()
{
    connect(ui.chkLoadTipsAtStartup, &QCheckBox::toggled, this,
            [this](bool on) { program_.setting().store(on); });
    connect(ui.Command3, &QPushButton::clicked, this, &Form1::openMassCalculator);
    connect(ui.Command6, &QPushButton::clicked, this, &Form1::openPropertiesViewer);
    connect(ui.Command5, &QPushButton::clicked, this, &Form1::clearMolarMass);
    connect(ui.Command1, &QPushButton::clicked, this, &Form1::computeMass);
    connect(ui.Command2, &QPushButton::clicked, this, &Form1::computeConcentration);
    connect(ui.Command9, &QPushButton::clicked, this, [this] { program_.quit(); });
    connect(ui.mnuExit, &QAction::triggered, this, [this] { program_.quit(); });
    // The menu items only press their buttons.
    connect(ui.mnuMassCalc, &QAction::triggered, ui.Command3, &QPushButton::click);
    connect(ui.mnuElementData, &QAction::triggered, ui.Command6, &QPushButton::click);
    connect(ui.mnuAbout, &QAction::triggered, this, [this] {
        if (FrmAbout* about = program_.aboutBox())
            about->show();
    });
}

void Form1::load()
{
    setStatusText(QStringLiteral("Ready"));
    program_.module1().DatabaseLoadCount = 0;
    const bool showTips = program_.setting().showTips();
    ui.chkLoadTipsAtStartup->setChecked(showTips);
    if (showTips) {
        if (FrmTip* tip = program_.tipWindow()) {
            tip->show();
            tip->ui.chkLoadTipsAtStartup->setChecked(true);
        }
    }
    ui.Frame2->setTitle(versionText());
}

void Form1::setStatusText(const QString& text)
{
    ui.StatusBar1->setText(text);
    emit statusTextChanged(text);
    // The element table load blocks the event loop; show each phase as it starts.
    if (ui.StatusBar1->isVisible())
        ui.StatusBar1->repaint();
}

QString Form1::statusText() const
{
    return ui.StatusBar1->text();
}

void Form1::setBusy(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form1::showMolarMass(const QString& total)
{
    ui.Text1->setText(total);
    ui.Text4->setText(total);
}

void Form1::clearInputFields()
{
    for (QLineEdit* field : {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6})
        field->clear();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    program_.quit();
}

void Form1::openMassCalculator()
{
    program_.module1().TableMode = "masscalc";
    Form2* table = program_.form2();
    table->show();
    table->raise();
    table->activateWindow();
    table->setFrameCaption(kMassCalcCaption);
    table->setModeControlsVisible(true);
}

void Form1::openPropertiesViewer()
{
    setStatusText(QStringLiteral("Loading database..."));
    program_.module1().TableMode = "PT";
    Form2* table = program_.form2();
    table->setFrameCaption(kPropertiesCaption);
    table->setModeControlsVisible(false);
    table->show();
    table->raise();
    table->activateWindow();
}

void Form1::clearMolarMass()
{
    program_.form2()->clearCalculator();
}

namespace {

void showCalcResult(Program& program, QWidget* window, const CalcResult& result, QLabel* label,
                    std::initializer_list<QLineEdit*> fields)
{
    switch (result.outcome) {
    case CalcOutcome::Done:
        label->setText(qtText(result.text));
        break;
    case CalcOutcome::Overflow:
        program.messages().show(window, qtText(kOopsTitle), qtText(kOopsMessage));
        for (QLineEdit* field : fields)
            field->clear();
        break;
    case CalcOutcome::Dropped:
        break;
    }
}

}  // namespace

void Form1::computeMass()
{
    const CalcResult result =
        ComputeMassNeeded(plainText(ui.Text1->text()), plainText(ui.Text2->text()),
                          plainText(ui.Text3->text()), regionalDecimalSeparator());
    showCalcResult(program_, this, result, ui.Label7, {ui.Text1, ui.Text2, ui.Text3});
}

void Form1::computeConcentration()
{
    const CalcResult result =
        ComputeConcentration(plainText(ui.Text4->text()), plainText(ui.Text5->text()),
                             plainText(ui.Text6->text()), regionalDecimalSeparator());
    showCalcResult(program_, this, result, ui.Label13, {ui.Text4, ui.Text5, ui.Text6});
}

}  // namespace titrava
