// Sorting the element table by a column: numbers as numbers, missing values last either way.
#include <logic/explorer/table_sort.h>

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <vector>

namespace titrava {
namespace {

TEST(TableSort, NumbersAsNumbersMissingLastTiesByAtomicNumber)
{
    // Elements 1 to 7; as texts "9" would sort after "10", and "-1" before "-10".
    const std::vector<std::optional<double>> values = {10.0,  std::nullopt, 9.0,         -1.0,
                                                       -10.0, 9.0,          std::nullopt};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(sortRowsByNumber(all, values, SortOrder::Ascending),
              (std::vector<int>{5, 4, 3, 6, 1, 2, 7}));
    EXPECT_EQ(sortRowsByNumber(all, values, SortOrder::Descending),
              (std::vector<int>{1, 3, 6, 4, 5, 2, 7}));
    // A filtered table sorts the rows it shows; a row beyond the values has none.
    EXPECT_EQ(sortRowsByNumber({7, 6, 9, 1}, values, SortOrder::Descending),
              (std::vector<int>{1, 6, 7, 9}));
    const std::vector<std::optional<double>> notANumber = {NAN, 1.0};
    EXPECT_EQ(sortRowsByNumber({1, 2}, notANumber, SortOrder::Ascending), (std::vector<int>{2, 1}));
}

TEST(TableSort, TextsWithoutRegardToCaseEmptyLast)
{
    const std::vector<std::string> texts = {"noble gas", "", "Halogen", "halogen", "Actinide"};
    const std::vector<int> all = {1, 2, 3, 4, 5};
    EXPECT_EQ(sortRowsByText(all, texts, SortOrder::Ascending), (std::vector<int>{5, 3, 4, 1, 2}));
    EXPECT_EQ(sortRowsByText(all, texts, SortOrder::Descending), (std::vector<int>{1, 3, 4, 5, 2}));
}

}  // namespace
}  // namespace titrava
