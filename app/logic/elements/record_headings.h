#pragma once
// The headings of the element table's records as the user's language shows them. The table
// stores English headings, by which the program and the command line find records; a window
// shows the words translated and the unit as stored: "Melting point /K" is "Schmelzpunkt /K".

#include <logic/elements/module1.h>

#include <optional>
#include <string>
#include <string_view>

namespace titrava {

// The heading in the user's language; a heading whose words the program does not know (a
// school's own record) stays as it is.
std::string shownHeading(std::string_view heading);

// The heading's words alone, in the user's language: "Schmelzpunkt" for "Melting point /K".
std::string shownName(std::string_view heading);

// The record whose heading, stored or shown, is exactly `text`; the last one, as recordOf.
std::optional<int> recordByShownHeading(const Module1& m, std::string_view text);

}  // namespace titrava
