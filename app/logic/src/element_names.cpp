#include <titrava/logic/element_names.h>

#include <titrava/logic/element_table.h>

#include <charconv>

namespace titrava {

std::optional<std::vector<std::string>> readElementNames(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;  // the last line is ended too
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        int n = 0;
        const auto [stop, error] = std::from_chars(line.data(), line.data() + tab, n);
        const std::string_view name = line.substr(tab + 1);
        if (error != std::errc() || stop != line.data() + tab ||
            n != static_cast<int>(names.size()) + 1 || name.empty() || name.front() == ' ' ||
            name.back() == ' ')
            return std::nullopt;
        names.emplace_back(name);
    }
    if (names.size() != static_cast<std::size_t>(kElementCount))
        return std::nullopt;
    return names;
}

}  // namespace titrava
