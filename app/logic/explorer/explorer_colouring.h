#pragma once
// What the element explorer colours the periodic table by, read from the loaded element table:
// the glue between the records of elements.dat and the colourings of table_colouring.h, shared
// by the window and the command line.

#include <logic/colours/colour_scale.h>
#include <logic/colours/table_colouring.h>
#include <logic/elements/matter_state.h>
#include <logic/elements/module1.h>
#include <logic/elements/property_units.h>
#include <logic/numbers/result.h>

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

inline constexpr std::string_view kMeltingPointHeading = "Melting point /K";
inline constexpr std::string_view kBoilingPointHeading = "Boiling point /K";
// The atomic masses are relative masses, the mass of one atom in unified atomic mass units.
inline constexpr std::string_view kAtomicMassUnit = "u";

enum class ColourKind { Category, Block, State, Property };

struct ColourBy {
    ColourKind kind = ColourKind::Category;
    std::string heading;  // the record's heading, for a property
    bool operator==(const ColourBy&) const = default;
};

// The units the user chose for every temperature and every energy.
struct UnitChoice {
    Unit temperature = Unit::Kelvin;
    Unit energy = Unit::ElectronVolt;
};

struct ColourOptions {
    UnitChoice units;
    ScaleKind scale = ScaleKind::Linear;
    Palette palette = Palette::Viridis;
    double kelvin = kRoomTemperature;  // for the states of matter
};

// The texts of a record by atomic number, entry n - 1 for element n (1 to 118); all empty when
// the table has no such record.
std::vector<std::string> recordTexts(const Module1& m, std::string_view heading);

// The unit the property of this heading is shown in: the chosen temperature or energy unit
// where it is offered, else the heading's own.
Unit unitFor(std::string_view heading, UnitChoice units);

// The unit's symbol as shown ("K", "°C", "g cm⁻³"); kAtomicMassUnit for the atomic masses.
std::string shownUnit(std::string_view heading, Unit unit);

// The headings a table can be coloured by as numbers: the atomic masses, then every property
// offered for plotting, in the order of the file.
std::vector<std::string> colourableHeadings(const Module1& m);

// What the command line names: "category", "block", "state" or a heading of numbers, as --plot
// takes it. A heading that names no record, or one of words, fails with a sentence saying so.
Result<ColourBy> readColourBy(const Module1& m, std::string_view what);

// The table coloured as chosen, with its legend. A property is shown in the unit of `options`.
TableColouring colourTable(const Module1& m, const ColourBy& by, const ColourOptions& options,
                           char decimalSeparator);

// What each element is tagged with in a picture of the table, entry n - 1 for element n: a
// property's value as stored, the category as the record names it, the block letter, the state
// ("solid", "liquid", "gas", "unknown"); empty where there is none.
std::vector<std::string> colourValues(const Module1& m, const ColourBy& by, double kelvin);

}  // namespace titrava
