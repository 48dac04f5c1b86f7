/*
 * Holds one language's element names for the whole run in a function-local static, which
 * installElementNames replaces and the lookups read. readElementNamesFile limits the file's size
 * and hands the whole text to readElementNames, which checks every line. shownElementName prefers
 * an installed name and falls back to the table's own, and elementNameInSentence also lowers the
 * first letter where the installed language asks for it.
 */
#include <logic/elements/element_names.h>

#include <logic/elements/element_table.h>

#include <fstream>
#include <iterator>

namespace titrava {
namespace {

struct Installed {
    std::vector<std::string> names;
    NameCase inSentence = NameCase::AsWritten;
};

Installed& installed()
{
    static Installed names;
    return names;
}

// A names file is some 1.5 kB; anything far larger is not one.
constexpr std::uintmax_t kMaxNamesBytes = 64 * 1024;

// Every first letter of the shipped names is ASCII or Latin-1 (É of Étain), which is all
// that needs lowering.
std::string withSmallFirstLetter(std::string name)
{
    if (name.empty())
        return name;
    // For a two-byte sequence led by 0xC3, a capital's second byte lies 0x20 below its small
    // letter's, as for É and é.
    const auto first = static_cast<unsigned char>(name[0]);
    if (first >= 'A' && first <= 'Z') {
        name[0] = static_cast<char>(first + ('a' - 'A'));
    } else if (first == 0xC3 && name.size() > 1) {
        const auto next = static_cast<unsigned char>(name[1]);
        if (next >= 0x80 && next <= 0x9E && next != 0x97)  // 0x97 is the sign ×
            name[1] = static_cast<char>(next + 0x20);
    }
    return name;
}

}  // namespace

std::optional<std::vector<std::string>> readElementNames(std::string_view text)
{
    // Index 0 is an empty placeholder, so names.size() is always the number the next line must
    // carry.
    std::vector<std::string> names(1);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line without a line feed fails the whole text.
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t tab = line.find('\t');
        // Refused: no tab, an empty name, a number out of order (the first line must carry "1"),
        // or a tab or CR inside the name.
        if (tab == std::string_view::npos || tab + 1 == line.size() ||
            line.substr(0, tab) != std::to_string(names.size()) ||
            line.find_first_of("\t\r", tab + 1) != std::string_view::npos)
            return std::nullopt;
        names.emplace_back(line.substr(tab + 1));
        // Stops at once past 118 names rather than reading on.
        if (names.size() > static_cast<std::size_t>(kElementCount) + 1)
            return std::nullopt;
    }
    if (names.size() != static_cast<std::size_t>(kElementCount) + 1)
        return std::nullopt;
    return names;
}

std::optional<std::vector<std::string>> readElementNamesFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > kMaxNamesBytes || ec)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return std::nullopt;
    return readElementNames(bytes);
}

void installElementNames(std::vector<std::string> names, NameCase inSentence)
{
    installed() = Installed{std::move(names), inSentence};
}

const std::vector<std::string>& installedElementNames()
{
    return installed().names;
}

std::string shownElementName(const Module1& m, int n)
{
    const std::vector<std::string>& names = installed().names;
    if (n > 0 && static_cast<std::size_t>(n) < names.size())
        return names[static_cast<std::size_t>(n)];
    return std::string(elementName(m, n));
}

std::string elementNameInSentence(const Module1& m, int n)
{
    std::string name = shownElementName(m, n);
    return installed().inSentence == NameCase::SmallInSentence && !installed().names.empty()
               ? withSmallFirstLetter(std::move(name))
               : name;
}

}  // namespace titrava
