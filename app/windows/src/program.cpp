#include <titrava/windows/program.h>

#include <titrava/version.h>
#include <titrava/windows/chart_library.h>
#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/form3.h>
#include <titrava/windows/frm_about.h>
#include <titrava/windows/frm_tip.h>

#include <QApplication>
#include <QDir>

namespace titrava {

QString versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

Program::Program(Module1& m, ProgramSetup setup)
    : m_(m),
      setup_(std::move(setup)),
      dataTable_(std::make_unique<DataTableView>(*this)),
      messages_(setup_.messages ? setup_.messages : &qtMessages_),
      launcher_(setup_.launcher ? setup_.launcher : &detachedLauncher_),
      properties_(setup_.properties ? setup_.properties : dataTable_.get()),
      form2_([this] { return new Form2(*this); }),
      tip_([this] { return new FrmTip(*this); }),
      about_([this] { return new FrmAbout(*this); }),
      form3_([this] {
          return new Form3(*this, setup_.chartLibrary.isEmpty() ? ChartLibrary::besideProgram()
                                                                : setup_.chartLibrary);
      })
{}

// The slots go first, so the windows they hold never outlive the main window.
Program::~Program() = default;

void Program::start()
{
    form1_ = std::make_unique<Form1>(*this);
    form1_->load();
    form1_->show();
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

QString Program::dataFile(const QString& name) const
{
    return QDir(setup_.programDir).filePath(name);
}

Form2* Program::form2()
{
    return form2_.get();
}

Form3* Program::form3()
{
    return form3_.get();
}

Form3* Program::existingForm3()
{
    return form3_.existing();
}

FrmTip* Program::tipWindow()
{
    return tip_.get();
}

FrmAbout* Program::aboutBox()
{
    return about_.get();
}

Form2* Program::existingForm2()
{
    return form2_.existing();
}

FrmTip* Program::existingTipWindow()
{
    return tip_.existing();
}

FrmAbout* Program::existingAboutBox()
{
    return about_.existing();
}

}  // namespace titrava
