#pragma once
// A program under test: its own program folder, settings, message boxes, launcher and
// data table window stand-in.

#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/frm_about.h>
#include <titrava/windows/frm_tip.h>
#include <titrava/windows/program.h>

#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

namespace titrava::testing {

struct Shown {
    QString title;
    QString text;
};

class RecordingMessages final : public MessageBoxes {
public:
    void show(QWidget*, const QString& title, const QString& text) override
    {
        shown.push_back({title, text});
    }
    std::vector<Shown> shown;
};

class RecordingLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        started.push_back(program);
        lastArguments = arguments;
        return succeeds;
    }
    bool succeeds = true;
    QStringList started;
    QStringList lastArguments;
};

// Stored setting before start: nothing, or the given text.
void storeSetting(const std::optional<QString>& text);
QString storedSetting();

// The fixture element table of tests/windows/data.
QString fixtureFile(const QString& name);

class Harness {
public:
    // Copies the named fixture files into a fresh program folder.
    explicit Harness(const QStringList& files = {QStringLiteral("elements.dat")});
    ~Harness();

    // Starts the program (main window load step and show).
    Form1& start();
    void writeFile(const QString& name, const QByteArray& bytes);
    QString dir() const { return folder.path(); }

    QTemporaryDir folder;
    QTemporaryDir keysFolder;
    Module1 m;
    RecordingMessages messages;
    RecordingLauncher launcher;
    RecordedPropertiesView properties;
    int quits = 0;
    std::unique_ptr<Program> program;

    // The key store files and the search path the about box looks in.
    QString machineKeys() const { return keysFolder.filePath(QStringLiteral("machine.conf")); }
    QString userKeys() const { return keysFolder.filePath(QStringLiteral("user.conf")); }
    QString searchDir() const { return keysFolder.filePath(QStringLiteral("bin")); }
    SysInfoSearch sysInfo;

    // Makes the program; start() calls it when needed.
    Program& make();
};

}  // namespace titrava::testing
