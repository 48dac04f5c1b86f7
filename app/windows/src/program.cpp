#include <titrava/windows/program.h>

#include <titrava/windows/chart_library.h>
#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/form3.h>
#include <titrava/windows/frm_about.h>
#include <titrava/windows/frm_tip.h>

#include <QApplication>

namespace titrava {

Program::Program(Module1& m, ProgramSetup setup)
    : setup_(std::move(setup)),
      services_{m,
                setting_,
                setup_.messages ? *setup_.messages : qtMessages_,
                setup_.launcher ? *setup_.launcher : detachedLauncher_,
                setup_.keys,
                setup_.sysInfo,
                setup_.programDir,
                setup_.saveFiles ? setup_.saveFiles : &fileDialog_},
      form2_([this] { return new Form2(services_); }),
      tip_([this] { return new FrmTip(services_, form1_.get()); }),
      about_([this] { return new FrmAbout(services_, form1_.get()); }),
      form3_([this] {
          return new Form3(services_, setup_.chartLibrary.isEmpty() ? ChartLibrary::besideProgram()
                                                                    : setup_.chartLibrary);
      })
{}

Program::~Program() = default;

void Program::start()
{
    form1_ = std::make_unique<Form1>(services_);
    connectWindows(*form1_);
    form1_->load();
    form1_->show();
}

// Every connection between the windows. The main window's are made at once; those of a window
// created on first use are made each time it is created, before its load step.
void Program::connectWindows(Form1& main)
{
    const auto periodicTable = [this]() -> Form2& { return *form2_.get(); };
    QObject::connect(&main, &Form1::tipWindowRequested, &main, [this] {
        if (FrmTip* tip = tip_.get())
            tip->show();
    });
    QObject::connect(&main, &Form1::aboutBoxRequested, &main, [this] {
        if (FrmAbout* about = about_.get())
            about->show();
    });
    QObject::connect(&main, &Form1::massCalculatorRequested, &main,
                     [periodicTable] { periodicTable().showAsMassCalculator(); });
    QObject::connect(&main, &Form1::propertiesViewerRequested, &main,
                     [periodicTable] { periodicTable().showAsPropertiesViewer(); });
    QObject::connect(&main, &Form1::molarMassClearRequested, &main,
                     [periodicTable] { periodicTable().clearCalculator(); });
    QObject::connect(&main, &Form1::quitRequested, &main, [this] { quit(); });

    tip_.setWiring([&main](FrmTip& tip) {
        QObject::connect(&main, &Form1::tipsAtStartupConfirmed, &tip, &FrmTip::setShowAtStartup);
    });
    form2_.setWiring([this, &main](Form2& table) {
        QObject::connect(&table, &Form2::loadPhaseStarted, &main, &Form1::setStatusText);
        QObject::connect(&table, &Form2::busyChanged, &main, &Form1::setBusy);
        QObject::connect(&table, &Form2::tableLoadFailed, &main, &Form1::showTableLoadFailure);
        QObject::connect(&table, &Form2::molarMassChanged, &main, &Form1::showMolarMass);
        QObject::connect(&table, &Form2::calculatorCleared, &main, &Form1::clearInputFields);
        QObject::connect(&table, &Form2::elementPropertiesRequested, &table,
                         [this](std::int16_t n) { showElementProperties(n); });
    });
    form3_.setWiring([this](Form3& data) {
        QObject::connect(&data, &Form3::quitRequested, &data, [this] { quit(); });
    });
}

void Program::showElementProperties(std::int16_t n)
{
    if (setup_.properties != nullptr)
        setup_.properties->ShowElementProperties(n);
    else if (Form3* data = form3_.get())
        data->ShowElementProperties(n);
}

void Program::quit()
{
    if (quitting_)
        return;
    quitting_ = true;
    if (setup_.quit) {
        setup_.quit();
        quitting_ = false;
        return;
    }
    // Closing the main window would ask to quit again; the flag keeps that a no-op.
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

}  // namespace titrava
