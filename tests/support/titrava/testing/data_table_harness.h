#pragma once
// A program under test with the data table window reached the user's way: "Periodic Table
// of Elements" on the main window, then a click on an element.

#include <titrava/testing/program_harness.h>
#include <windows/classic/data_table_window.h>

#include <string>
#include <vector>

namespace titrava::testing {

class DataTableHarness : public ProgramHarness {
public:
    // A program whose folder holds a copy of `elementsFile` as elements.dat, started with the
    // tip window off and the periodic table open in properties mode. The chart library is
    // the one built beside the test unless `chartLibrary` names another. What the load of
    // the element file reported is moved from `messages` to `loadReport`, so that `messages`
    // holds the data table window's own.
    explicit DataTableHarness(const QString& elementsFile, const QString& chartLibrary = {});

    std::vector<Shown> loadReport;

    // Clicks element n on the periodic table; the data table window.
    DataTableWindow& click(int n);
    // The data table window, null when it does not exist.
    DataTableWindow* window() const;
    // Closes the data table window as its close box does and lets it go.
    void closeWindow();
    // Picks the property from the list (which does not plot) and presses Plot!.
    void plot(const QString& heading);
};

// A list text as its label shows it.
QString shownList(const std::string& listText);

}  // namespace titrava::testing
