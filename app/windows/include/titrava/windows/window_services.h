#pragma once
// What a window may use beyond its own controls: the shared state, the one setting and the
// program's services. Never another window: windows hear of one another only through the
// connections that Program makes.

#include <titrava/logic/module1.h>
#include <titrava/logic/molar_mass_calculator.h>
#include <titrava/logic/working_history.h>
#include <titrava/windows/convention_choice.h>
#include <titrava/windows/key_store.h>
#include <titrava/windows/services.h>
#include <titrava/windows/startup_setting.h>
#include <titrava/windows/sys_info.h>
#include <titrava/windows/window_zoom.h>

#include <QDir>
#include <QString>

namespace titrava {

struct WindowServices {
    Module1& m;
    StartupSetting& setting;
    MessageBoxes& messages;
    ProgramLauncher& launcher;
    const KeyStore& keys;
    const SysInfoSearch& sysInfo;
    QString programDir;                    // holds elements.dat and TIPOFDAY.TXT
    MolarMassCalculator& massCalc;         // the molar-mass road, for the whole run
    WorkingHistory& working;               // this run's calculations
    ConventionChoice& conventions;         // the exam convention calculations use
    WindowZoom& zoom;                      // of the windows laid out in twips
    SaveFileChooser* saveFiles = nullptr;  // null: the file dialog

    QString dataFile(const QString& name) const { return QDir(programDir).filePath(name); }
};

}  // namespace titrava
