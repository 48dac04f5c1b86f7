#pragma once
// What a window may use beyond its own controls: the shared state, the one setting and the
// program's services. Never another window: windows hear of one another only through the
// connections that Program makes.

#include <logic/elements/module1.h>
#include <logic/formula/molar_mass_calculator.h>
#include <logic/solutions/working_history.h>
#include <windows/common/convention_choice.h>
#include <windows/common/key_store.h>
#include <windows/common/services.h>
#include <windows/common/startup_setting.h>
#include <windows/common/sys_info.h>
#include <windows/common/window_zoom.h>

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
