#pragma once
// Stand-ins for the program's services that remember what they were asked to do.

#include <windows/common/services.h>

#include <QString>
#include <QStringList>
#include <cstdint>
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

// Answers every save with the file it was given, and remembers what it was offered.
class ChosenSaveFile final : public SaveFileChooser {
public:
    QString choose(QWidget*, const QString& title, const QString& suggestedPath,
                   const QStringList& filterList, QString* chosenFilter) override
    {
        titles.push_back(title);
        suggested = suggestedPath;
        filters = filterList;
        if (chosenFilter != nullptr)
            *chosenFilter = filter;
        return answer;
    }
    QString answer;  // empty: cancelled
    QString filter;  // the filter the answer was chosen with
    QStringList titles;
    QString suggested;
    QStringList filters;
};

// Stands in for the data table window: remembers the clicks it was given.
class RecordedPropertiesView final : public ElementPropertiesView {
public:
    void showElementProperties(std::int16_t n) override
    {
        last = n;
        ++calls;
    }
    std::int16_t last = 0;
    int calls = 0;
};

}  // namespace titrava::testing
