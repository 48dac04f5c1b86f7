#pragma once
// What the windows need from outside themselves, as small interfaces, so that tests can
// stand in for message boxes, program starts and the data table window.

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace titrava {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal message box with the text, the title, an OK button and no icon.
    virtual void show(QWidget* parent, const QString& title, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& title, const QString& text) override;
};

// The command line's: each line of a message on standard error as "titrava: ...", since no
// one would read a box.
class StandardErrorMessages final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& title, const QString& text) override;
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program with an argument list, never through a shell; false on failure.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

class DetachedLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program, const QStringList& arguments) override;
};

// Where an export is saved: the file dialog, or a test's own answer.
class SaveFileChooser {
public:
    virtual ~SaveFileChooser() = default;
    // A file chosen to save to, starting from `suggested` (a full path), and the filter it
    // was chosen with; an empty name when the user cancelled.
    virtual QString choose(QWidget* parent, const QString& title, const QString& suggested,
                           const QStringList& filters, QString* chosenFilter) = 0;
};

class QtSaveFileChooser final : public SaveFileChooser {
public:
    QString choose(QWidget* parent, const QString& title, const QString& suggested,
                   const QStringList& filters, QString* chosenFilter) override;
};

// Where a properties-mode click on the periodic table goes: the data table window unless a
// test hands in its own.
class ElementPropertiesView {
public:
    virtual ~ElementPropertiesView() = default;
    virtual void showElementProperties(std::int16_t n) = 0;
};

}  // namespace titrava
