#pragma once
// The element names of one language, as a names/<language>.txt file beside elements.dat holds
// them: one line per element, "atomic number<TAB>name", 1 to 118 in order, each line ended by LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// The 118 names, entry n - 1 for element n; nothing when the text breaks a rule of the file
// (a line missing, out of order or without its name), so that the English names stand instead.
// A CR before the LF is tolerated: a file saved by a Windows editor is still the same list.
std::optional<std::vector<std::string>> readElementNames(std::string_view text);

}  // namespace titrava
