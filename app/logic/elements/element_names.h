#pragma once
// The element names of the user's language (names/<language>.txt beside elements.dat),
// installed for the run like the translator, so that windows and the command line call an
// element what the pupil's textbook calls it. Without installed names, the element table's
// own (English) names are used.

#include <logic/elements/module1.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// How a language writes an element's name inside a sentence: German capitalises every noun;
// French, Spanish and Norwegian write "le fer", "el hierro", "jern".
enum class NameCase { AsWritten, SmallInSentence };

// The names of one language, by atomic number (index 0 unused); nothing unless the text holds
// exactly one "Z<TAB>name" line, LF-ended, for each of 1 to 118 in order, each name non-empty.
std::optional<std::vector<std::string>> readElementNames(std::string_view text);

// readElementNames of the file; nothing for a missing, unreadable or malformed file.
std::optional<std::vector<std::string>> readElementNamesFile(const std::filesystem::path& path);

// The names the program shows from now on; an empty list brings back the table's own.
void installElementNames(std::vector<std::string> names, NameCase inSentence);

// The installed names by atomic number (index 0 unused); empty while the table's own stand.
const std::vector<std::string>& installedElementNames();

// Element n's name as a label or a table cell shows it: the installed name, else the table's.
std::string shownElementName(const Module1& m, int n);

// The name where it stands inside a sentence, after its first word ("fer", "hierro", "jern").
std::string elementNameInSentence(const Module1& m, int n);

}  // namespace titrava
