#include <logic/explorer/table_sort.h>

#include <logic/text/text_fold.h>

#include <algorithm>
#include <cmath>

namespace titrava {
namespace {

// Sorts by key; rows without one last, ties by atomic number, whatever the order.
template <typename Key>
std::vector<int> sortRows(std::vector<int> rows, const std::vector<std::optional<Key>>& keys,
                          SortOrder order)
{
    const auto keyOf = [&](int n) -> const std::optional<Key>& {
        static const std::optional<Key> kNone;
        return n >= 1 && static_cast<std::size_t>(n) <= keys.size() ? keys[n - 1] : kNone;
    };
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        const auto &ka = keyOf(a), &kb = keyOf(b);
        if (ka.has_value() != kb.has_value())
            return ka.has_value();
        if (ka && *ka != *kb)
            return order == SortOrder::Ascending ? *ka < *kb : *kb < *ka;
        return a < b;
    });
    return rows;
}

}  // namespace

std::vector<int> sortRowsByNumber(std::vector<int> rows,
                                  std::span<const std::optional<double>> values, SortOrder order)
{
    std::vector<std::optional<double>> keys;
    for (const auto& value : values)
        keys.push_back(value && !std::isnan(*value) ? value : std::nullopt);
    return sortRows(std::move(rows), keys, order);
}

std::vector<int> sortRowsByText(std::vector<int> rows, std::span<const std::string> texts,
                                SortOrder order)
{
    std::vector<std::optional<std::string>> keys;
    for (const auto& text : texts)
        keys.push_back(text.empty() ? std::nullopt : std::optional(foldCase(text)));
    return sortRows(std::move(rows), keys, order);
}

}  // namespace titrava
