#pragma once
// A typed face over the loaded element table. What each record holds is found by its heading
// once, when the table is loaded (findRecords); the rest of the program then asks for an
// element's name, mass or group, or for a record by its heading, and never counts on a record
// standing at a fixed number.

#include <logic/elements/module1.h>
#include <logic/numbers/result.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace titrava {

// Elements 1 to kElementCount have a field in every record; the periodic table has a button
// with a tool tip for each.
inline constexpr int kElementCount = 118;

// The headings of the records the program relies on.
inline constexpr std::string_view kMassHeading = "Atomic mass";
inline constexpr std::string_view kNameHeading = "Name";
inline constexpr std::string_view kSymbolHeading = "Symbol";
inline constexpr std::string_view kGroupHeading = "Group";

// Fills m.Records from the headings of the loaded records. The loader calls it; so must
// whoever fills a table cell by cell.
void findRecords(Module1& m);

// The one lookup of a record by its heading, for the windows and the command line alike: the
// last loaded record whose heading is exactly `heading` (case and blanks count); when there is
// none, "no property has the heading "X"".
Result<int> recordOf(const Module1& m, std::string_view heading);

// Whether a record holds numbers to plot: any of its values begins with a number, or it has no
// values at all. A record of words (names, symbols, categories) does not.
bool holdsNumbers(const Module1& m, int record);

std::string_view headingOf(const Module1& m, int record);
// Element n's name as stored; empty when the table has none.
std::string_view elementName(const Module1& m, int n);
// Element n's atomic mass as stored; empty when the table has none.
std::string_view atomicMassText(const Module1& m, int n);
// Element n's group: its cell's leading number rounded to a whole number; 0 when the table has
// none, the cell is empty or unreadable, or it lies beyond 16 bits, so that every element
// belongs to exactly one group.
std::int16_t groupOf(const Module1& m, int n);

}  // namespace titrava
