#include <logic/explorer/element_search.h>

#include <logic/text/text_fold.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace titrava {
namespace {

enum Step { Number, Symbol, Name, NameStart, SymbolStart, NameContains, NoMatch };

std::string_view trimmed(std::string_view text)
{
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::optional<int> wholeNumber(std::string_view text)
{
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

Step bestStep(const SearchableElement& element, std::string_view folded, std::optional<int> number)
{
    if (number)
        return *number == element.atomicNumber ? Number : NoMatch;
    const std::string symbol = foldCase(element.symbol);
    Step best = symbol == folded ? Symbol : NoMatch;
    for (const std::string& name : element.names) {
        const std::string foldedName = foldCase(name);
        if (foldedName == folded)
            best = std::min(best, Name);
        else if (foldedName.starts_with(folded))
            best = std::min(best, NameStart);
        else if (foldedName.find(folded) != std::string::npos)
            best = std::min(best, NameContains);
    }
    if (symbol.starts_with(folded))
        best = std::min(best, SymbolStart);
    return best;
}

}  // namespace

std::vector<int> searchElements(std::string_view text,
                                const std::vector<SearchableElement>& elements)
{
    const std::string_view query = trimmed(text);
    if (query.empty())
        return {};
    const std::string folded = foldCase(query);
    const auto number = wholeNumber(query);
    std::vector<std::pair<Step, int>> found;
    for (const SearchableElement& element : elements)
        if (const Step step = bestStep(element, folded, number); step != NoMatch)
            found.emplace_back(step, element.atomicNumber);
    std::sort(found.begin(), found.end());
    std::vector<int> matches;
    for (const auto& [step, n] : found)
        if (std::find(matches.begin(), matches.end(), n) == matches.end())
            matches.push_back(n);
    return matches;
}

}  // namespace titrava
