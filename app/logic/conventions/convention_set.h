#pragma once
// Finding the convention files and choosing one by name. Files named *.convention are read
// from the shipped folder beside the program, then from titrava/conventions/ in each folder
// of the system configuration path, so that a school can add its own or replace a shipped
// one. Which convention is used is one setting (docs/conventions.md), passed here by name.

#include <logic/conventions/convention.h>
#include <logic/numbers/result.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// The file name ending that marks a convention file.
inline constexpr std::string_view kConventionFileSuffix = ".convention";

// The folders to search, from the least to the most important: programDirectory/conventions,
// then titrava/conventions in each folder of xdgConfigDirs (the value of XDG_CONFIG_DIRS,
// folders separated by ":", the first the most important; "/etc/xdg" when empty). Relative
// folders are ignored, as the base directory rules ask.
std::vector<std::filesystem::path> conventionFolders(const std::filesystem::path& programDirectory,
                                                     std::string_view xdgConfigDirs);

struct LoadedConventions {
    // Sorted by name; always holds the default convention, built in if no file gives it.
    std::vector<Convention> conventions;
    // One per file skipped, "FILE, line N: cause", in the order the files were read.
    std::vector<std::string> messages;
};

// Reads every *.convention file of the folders, in name order within a folder; a folder that
// does not exist is passed over. A file that does not read is skipped with a message. A
// convention from a later folder replaces one of the same name from an earlier folder; the
// same name twice within one folder keeps the first and skips the second with a message.
LoadedConventions loadConventions(const std::vector<std::filesystem::path>& folders);

// The convention of that name; the default one for the empty name. A name that none has is a
// failure whose message lists the names known.
Result<Convention> chooseConvention(const LoadedConventions& loaded, std::string_view name);

// The shipped convention whose units a language's schools write, for language as the locale
// names it ("de_DE", "nb"): mol/L and mL in German, Spanish and Norwegian, mol·L⁻¹ and mL in
// French; the default's name in any other.
std::string_view languageConventionName(std::string_view language);

// The convention a setting names (a school's or a user's); where it names none, the language's,
// or the default one when the language's was not loaded. A setting naming none known fails as
// chooseConvention does.
Result<Convention> chooseConvention(const LoadedConventions& loaded, std::string_view setting,
                                    std::string_view language);

}  // namespace titrava
