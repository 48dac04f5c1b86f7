// Places and blocks of the 18-column table. Groups as in the IUPAC Periodic Table of the
// Elements (4 May 2022); the lanthanide and actinide rows under columns 4 to 18, as the
// program's periodic table window places them.
#include <logic/elements/element_symbols.h>
#include <logic/elements/periodic_layout.h>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

namespace titrava {
namespace {

TEST(PeriodicLayout, PlacesElementsWhereThePeriodicTableHasThem)
{
    const struct {
        int n;
        TablePlace place;
    } cases[] = {{1, {1, 1}},   {2, {1, 18}},   {3, {2, 1}},   {5, {2, 13}},  {10, {2, 18}},
                 {11, {3, 1}},  {13, {3, 13}},  {19, {4, 1}},  {21, {4, 3}},  {30, {4, 12}},
                 {36, {4, 18}}, {39, {5, 3}},   {55, {6, 1}},  {56, {6, 2}},  {57, {8, 4}},
                 {71, {8, 18}}, {72, {6, 4}},   {80, {6, 12}}, {86, {6, 18}}, {87, {7, 1}},
                 {89, {9, 4}},  {103, {9, 18}}, {104, {7, 4}}, {109, {7, 9}}, {118, {7, 18}}};
    for (const auto& c : cases) {
        EXPECT_EQ(tablePlace(c.n), c.place) << "element " << c.n;
        EXPECT_EQ(elementAt(c.place), c.n);
    }
    EXPECT_EQ(tablePlace(0), TablePlace{});
    EXPECT_EQ(tablePlace(119), TablePlace{});
    // Under yttrium, the lanthanide and actinide rows stand in for the place.
    EXPECT_EQ(elementAt({6, 3}), 0);
    EXPECT_EQ(elementAt({7, 3}), 0);
    EXPECT_EQ(elementAt({8, 3}), 0);
    EXPECT_EQ(elementAt({1, 2}), 0);
}

TEST(PeriodicLayout, EveryElementHasItsOwnPlaceInItsPeriodsRow)
{
    std::set<std::pair<int, int>> seen;
    for (int n = 1; n <= kElementCount; ++n) {
        const TablePlace place = tablePlace(n);
        ASSERT_GE(place.row, 1) << n;
        ASSERT_LE(place.row, kTableRows) << n;
        ASSERT_GE(place.column, 1) << n;
        ASSERT_LE(place.column, kTableColumns) << n;
        EXPECT_TRUE(seen.insert({place.row, place.column}).second) << "element " << n;
        const int row = place.row == kLanthanideRow ? 6 : place.row == kActinideRow ? 7 : place.row;
        EXPECT_EQ(periodOf(n), row) << "element " << n;
    }
    EXPECT_EQ(periodOf(0), 0);
    EXPECT_EQ(periodOf(119), 0);
}

TEST(PeriodicLayout, BlocksFollowTheSubshellBeingFilled)
{
    std::array<int, 4> count{};
    for (int n = 1; n <= kElementCount; ++n)
        ++count[static_cast<std::size_t>(blockOf(n))];
    // s: two columns of seven periods, helium among them; f: the two rows of fifteen; d: ten
    // columns of periods 4 and 5, nine of periods 6 and 7 (column 3 is the f rows').
    EXPECT_EQ(count, (std::array<int, 4>{14, 36, 38, 30}));
    const struct {
        int n;
        Block block;
    } cases[] = {{1, Block::S},  {2, Block::S},   {4, Block::S},   {5, Block::P},  {21, Block::D},
                 {30, Block::D}, {31, Block::P},  {57, Block::F},  {71, Block::F}, {72, Block::D},
                 {89, Block::F}, {103, Block::F}, {112, Block::D}, {118, Block::P}};
    for (const auto& c : cases)
        EXPECT_EQ(blockOf(c.n), c.block) << "element " << c.n;
    EXPECT_EQ(blockLetter(Block::D), "d");
    EXPECT_EQ(blockName(Block::F), "f block");
}

}  // namespace
}  // namespace titrava
