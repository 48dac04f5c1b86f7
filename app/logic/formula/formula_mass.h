#pragma once
// The molar mass and composition of a formula from the loaded element table.

#include <logic/elements/module1.h>
#include <logic/formula/formula.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// The decimals of a molar mass: those of the least precise atomic mass used, at most this.
inline constexpr int kMaxMassDecimals = 3;

struct CompositionRow {
    int atomicNumber = 0;
    std::string symbol;
    std::string name;  // in the user's language (shownElementName); may be empty
    std::int64_t atoms = 0;
    double atomicMass = 0.0;
    std::string atomicMassText;  // the table's mass with its decimals, the region's separator
    double mass = 0.0;           // atoms x atomic mass
    std::string massText;        // with the decimals of the atomic mass, at most three
    double percent = 0.0;        // by mass
    std::string percentText;     // one decimal; the rows' texts add up to exactly 100.0
};

struct FormulaMass {
    Formula formula;
    std::vector<CompositionRow> rows;  // in order of first appearance in the formula
    double molarMass = 0.0;            // summed in double precision
    int decimals = 0;
    std::string molarMassText;    // "58.44", "331.2": the region's separator, `decimals` places
    char decimalSeparator = '.';  // the one all texts above use
};

// Reads text (readFormula) and weighs it with the masses of record 0, read in the region's
// form or with the point. An element whose cell is empty, not a number or not positive is
// an error at the column where the element is first written.
Result<FormulaMass> computeFormulaMass(const Module1& m, std::string_view text,
                                       char decimalSeparator);

// The composition table's headings in the user's language: "Symbol", "Name", "Atoms",
// "Atomic mass", "Mass in formula", "% by mass".
std::array<std::string, 6> compositionHeadings();

enum class TableLayout {
    Tabs,     // cells separated by tabs: for the clipboard and spreadsheets
    Columns,  // cells padded to aligned columns: for a terminal
};

// The headings, one line per row and a last line "Total" with the molar mass and 100.0;
// every line ends in "\n". Columns are padded by characters, not bytes, so names and headings
// with accents line up.
std::string compositionTable(const FormulaMass& mass, TableLayout layout);

// "Molar mass of <formula>: 58.44 g/mol", in the user's language.
std::string molarMassLine(std::string_view formula, const FormulaMass& mass);

}  // namespace titrava
