#pragma once
// The program: its shared state, its one setting and its windows. Windows reach one
// another through it, each created on first use.

#include <titrava/logic/module1.h>
#include <titrava/windows/key_store.h>
#include <titrava/windows/services.h>
#include <titrava/windows/startup_setting.h>
#include <titrava/windows/sys_info.h>
#include <titrava/windows/window_slot.h>

#include <QString>
#include <functional>
#include <memory>

namespace titrava {

class Form1;
class Form2;
class Form3;
class FrmAbout;
class FrmTip;

// What differs between the real program and a test of it.
struct ProgramSetup {
    QString programDir;                           // holds elements.dat and TIPOFDAY.TXT
    MessageBoxes* messages = nullptr;             // null: real message boxes
    ProgramLauncher* launcher = nullptr;          // null: detached processes
    ElementPropertiesView* properties = nullptr;  // null: the data table window
    QString chartLibrary;                         // absolute path; empty: beside the program
    KeyStore keys = KeyStore::standard();
    SysInfoSearch sysInfo;
    std::function<void()> quit;  // empty: the application's event loop ends
};

// The program's title, as the about box and its messages show it.
inline const QString kProgramTitle = QStringLiteral("The Titrava");

// "Version " and the program's major, minor and revision numbers: "Version 2.0.8".
QString versionText();

class Program {
public:
    Program(Module1& m, ProgramSetup setup);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the main window, runs its load step and shows it.
    void start();
    // Ends the program at once: every window closes, nothing is asked or saved.
    void quit();

    Module1& module1() { return m_; }
    StartupSetting& setting() { return setting_; }
    MessageBoxes& messages() { return *messages_; }
    ProgramLauncher& launcher() { return *launcher_; }
    ElementPropertiesView& properties() { return *properties_; }
    const ProgramSetup& setup() const { return setup_; }
    QString dataFile(const QString& name) const;

    Form1& form1() { return *form1_; }
    Form2* form2();  // created, hidden, on first use
    Form2* existingForm2();
    Form3* form3();  // created, hidden, on first use
    Form3* existingForm3();
    FrmTip* tipWindow();  // null when its load step closed it
    FrmTip* existingTipWindow();
    FrmAbout* aboutBox();
    FrmAbout* existingAboutBox();

private:
    Module1& m_;
    ProgramSetup setup_;
    StartupSetting setting_;
    QtMessageBoxes qtMessages_;
    DetachedLauncher detachedLauncher_;
    std::unique_ptr<ElementPropertiesView> dataTable_;
    MessageBoxes* messages_;
    ProgramLauncher* launcher_;
    ElementPropertiesView* properties_;
    bool quitting_ = false;
    std::unique_ptr<Form1> form1_;
    WindowSlot<Form2> form2_;
    WindowSlot<FrmTip> tip_;
    WindowSlot<FrmAbout> about_;
    WindowSlot<Form3> form3_;
};

}  // namespace titrava
