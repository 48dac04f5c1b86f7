#include <logic/conventions/convention_set.h>
#include <logic/text/translate.h>

#include <algorithm>
#include <map>
#include <system_error>

namespace titrava {
namespace {

bool isConventionFile(const std::filesystem::directory_entry& entry)
{
    const auto name = entry.path().filename().string();
    return name.size() > kConventionFileSuffix.size() && name.ends_with(kConventionFileSuffix) &&
           name.front() != '.';
}

// The convention files of a folder in name order; none when it cannot be listed.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (isConventionFile(*it))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::filesystem::path> conventionFolders(const std::filesystem::path& programDirectory,
                                                     std::string_view xdgConfigDirs)
{
    std::vector<std::filesystem::path> system;
    for (std::size_t start = 0; start <= xdgConfigDirs.size();) {
        auto end = xdgConfigDirs.find(':', start);
        if (end == std::string_view::npos)
            end = xdgConfigDirs.size();
        const std::filesystem::path folder(xdgConfigDirs.substr(start, end - start));
        if (folder.is_absolute())
            system.push_back(folder / "titrava" / "conventions");
        start = end + 1;
    }
    if (system.empty())
        system.push_back("/etc/xdg/titrava/conventions");
    std::vector<std::filesystem::path> folders{programDirectory / "conventions"};
    for (auto it = system.rbegin(); it != system.rend(); ++it)
        if (std::find(folders.begin(), folders.end(), *it) == folders.end())
            folders.push_back(*it);
    return folders;
}

LoadedConventions loadConventions(const std::vector<std::filesystem::path>& folders)
{
    std::map<std::string, Convention> byName;
    byName.emplace(kDefaultConventionName, builtInConvention());
    LoadedConventions loaded;
    for (const auto& folder : folders) {
        std::map<std::string, std::filesystem::path> inFolder;
        for (const auto& file : filesIn(folder)) {
            auto read = readConventionFile(file);
            if (!read) {
                loaded.messages.push_back(read.failure().message);
                continue;
            }
            const auto [first, added] = inFolder.emplace(read->name, file);
            if (!added) {
                loaded.messages.push_back(fillText(
                    translate("Convention",
                              "%1: skipped, since %2 in the same folder is named \"%3\" too"),
                    {file.string(), first->second.filename().string(), read->name}));
                continue;
            }
            byName.insert_or_assign(read->name, std::move(read.value()));
        }
    }
    for (auto& [name, convention] : byName)
        loaded.conventions.push_back(std::move(convention));
    return loaded;
}

Result<Convention> chooseConvention(const LoadedConventions& loaded, std::string_view name)
{
    if (name.empty())
        name = kDefaultConventionName;
    std::string known;
    for (const auto& c : loaded.conventions) {
        if (c.name == name)
            return c;
        known += (known.empty() ? "" : ", ") + c.name;
    }
    return fail(fillText(
        translate("Convention", "no convention is named \"%1\"; the conventions known are %2"),
        {name, known}));
}

std::string_view languageConventionName(std::string_view language)
{
    const std::string_view code = language.substr(0, language.find_first_of("_-.@"));
    if (code == "fr")
        return "iupac-litres-fr";
    if (code == "de" || code == "es" || code == "nb" || code == "nn" || code == "no")
        return "iupac-litres";
    return kDefaultConventionName;
}

Result<Convention> chooseConvention(const LoadedConventions& loaded, std::string_view setting,
                                    std::string_view language)
{
    if (!setting.empty())
        return chooseConvention(loaded, setting);
    auto chosen = chooseConvention(loaded, languageConventionName(language));
    return chosen ? chosen : chooseConvention(loaded, {});
}

}  // namespace titrava
