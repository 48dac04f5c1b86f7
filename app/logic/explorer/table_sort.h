#pragma once
// The order of the element table's rows when sorted by one column.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace titrava {

enum class SortOrder { Ascending, Descending };

// The rows (atomic numbers) ordered by their value, where values[n - 1] belongs to element n:
// numbers as numbers, rows without a value (or beyond the values) last in both orders, equal
// values by atomic number.
std::vector<int> sortRowsByNumber(std::vector<int> rows,
                                  std::span<const std::optional<double>> values, SortOrder order);

// The same for a column of texts (names, symbols, categories), compared without regard to
// case; empty texts last in both orders.
std::vector<int> sortRowsByText(std::vector<int> rows, std::span<const std::string> texts,
                                SortOrder order);

}  // namespace titrava
