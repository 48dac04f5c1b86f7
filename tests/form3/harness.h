#pragma once
// A program under test with the data table window reached the user's way: "Periodic Table
// of Elements" on the main window, then a click on an element.

#include <titrava/windows/flex_grid.h>
#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/form3.h>
#include <titrava/windows/hosted_chart.h>
#include <titrava/windows/program.h>
#include <titrava/windows/tab_strip.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace titrava::testing {

class RecordingMessages final : public MessageBoxes {
public:
    void show(QWidget*, const QString& title, const QString& text) override
    {
        shown.push_back(title + u'|' + text);
    }
    std::vector<QString> shown;
};

QString fixtureElements();  // the small table of tests/form3/data

class Form3Harness {
public:
    // A program whose folder holds a copy of `elementsFile`; the chart library is the one
    // built beside the test unless `chartLibrary` names another.
    explicit Form3Harness(const QString& elementsFile = fixtureElements(),
                          const QString& chartLibrary = {});
    ~Form3Harness();

    // Clicks element n on the periodic table in properties mode; the data table window.
    Form3& click(int n);
    Form3* window() { return program->existingForm3(); }
    // Closes the data table window as its close box does and lets it go.
    void closeWindow();
    // Picks the property from the list (which does not plot) and presses Plot!.
    void plot(const QString& heading);

    QTemporaryDir folder;
    Module1 m;
    RecordingMessages messages;
    int quits = 0;
    std::unique_ptr<Program> program;
};

// Every segment style and marker size of a chart, read back through its get members.
std::vector<float> pointSizes(HostedChart& chart);
std::vector<float> pointValues(HostedChart& chart);
std::vector<std::int32_t> lineStyles(HostedChart& chart);
std::vector<std::uint32_t> lineColors(HostedChart& chart);

// A list text as its label shows it.
QString shownList(const std::string& listText);

}  // namespace titrava::testing
