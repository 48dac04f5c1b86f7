#include <logic/elements/module1.h>

#include <gtest/gtest.h>

namespace titrava {
namespace {

TEST(CellTable, EmptyCellIsNothingNotEmptyText)
{
    CellTable t;
    EXPECT_FALSE(t.has(0, 0));
    t.set(3, 7, "");
    EXPECT_TRUE(t.has(3, 7)) << "a stored empty text differs from nothing";
    EXPECT_EQ(t.text(3, 7), "");
    t.set(40, 120, " 1.5 ");
    EXPECT_EQ(t.text(40, 120), " 1.5 ");
    t.clear();
    EXPECT_FALSE(t.has(40, 120));
}

TEST(CellTable, AddressesOutsideTheGridHoldNothing)
{
    CellTable t;
    for (auto [r, f] : {std::pair{-1, 0}, {41, 0}, {0, -1}, {0, 121}}) {
        t.set(r, f, "x");
        EXPECT_FALSE(t.has(r, f)) << r << "," << f;
        EXPECT_EQ(t.text(r, f), "");
    }
}

TEST(Module1, StartsZeroOrEmpty)
{
    Module1 m;
    EXPECT_EQ(m.RecordCount, 0);
    EXPECT_EQ(m.DatabaseLoadCount, 0);
    EXPECT_EQ(m.MolarMassTotal, 0.0f);
    EXPECT_EQ(m.PeriodCode, 0);
    EXPECT_EQ(m.SelectedGroup, 0);
    static_assert(sizeof(m.RecordCount) == 2 && sizeof(m.PeriodCode) == 2);
    static_assert(sizeof(m.MolarMassTotal) == 4);
}

}  // namespace
}  // namespace titrava
