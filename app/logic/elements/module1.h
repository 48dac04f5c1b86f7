#pragma once
// The program's shared state: one instance lives for the whole run and is handed to
// every window and every routine of the logic, so that tests can make their own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// A fixed grid of text cells, record 0..40 by field 0..120. A cell holds a text or
// nothing; nothing reads as the empty text (and as 0 where a number is wanted).
class CellTable {
public:
    static constexpr int kRecords = 41;
    static constexpr int kFields = 121;

    static constexpr bool inRange(int record, int field)
    {
        return record >= 0 && record < kRecords && field >= 0 && field < kFields;
    }

    // False for an empty cell and for any address outside the grid.
    bool has(int record, int field) const;
    // The cell's text; empty for an empty cell and for any address outside the grid.
    std::string_view text(int record, int field) const;
    // Addresses outside the grid are ignored; the loader reports them itself.
    void set(int record, int field, std::string text);
    void clear();

private:
    std::array<std::optional<std::string>, kRecords * kFields> cells_{};
};

// What the records of the loaded table hold, found by their headings when it was loaded
// (findRecords in element_table.h).
struct ElementRecords {
    std::optional<int> mass;    // "Atomic mass"
    std::optional<int> name;    // "Name"
    std::optional<int> symbol;  // "Symbol"
    std::optional<int> group;   // "Group"
    std::vector<int> listed;    // the data table's grid: every record but the masses and names
    std::vector<int> plotted;   // offered for plotting: the listed records of numbers, but the
                                // symbols and the groups
};

// What the program's routines store. What one window tells another (the table's mode, the
// element clicked) travels as an argument, never read back from here.
struct Module1 {
    CellTable ElementTable;
    std::int16_t RecordCount = 0;  // records loaded
    ElementRecords Records;        // what they hold
    // Creations of the periodic table window, counted where the table is read.
    std::int16_t DatabaseLoadCount = 0;
    // The molar mass road's running total; MolarMassCalculator alone adds to it and clears it.
    float MolarMassTotal = 0.0f;
    // The atomic number last clicked on the periodic table, in either mode; stored by the
    // click, while the plots are told the element they mark.
    std::int16_t SelectedElement = 0;
    // The period class (1..7) and group of the last properties-mode click
    // (selectElementForPlots), which the plots run over.
    std::int16_t PeriodCode = 0;
    std::int16_t SelectedGroup = 0;
};

}  // namespace titrava
