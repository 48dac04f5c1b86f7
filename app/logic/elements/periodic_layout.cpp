/*
 * Places each element on the periodic table from its atomic number. periodOf finds the period from
 * the numbers that end each period, and tablePlace puts lanthanides and actinides on rows of their
 * own and the rest by period. elementAt and blockOf both work from tablePlace.
 */
#include <logic/elements/periodic_layout.h>

#include <logic/elements/element_symbols.h>
#include <logic/text/translate.h>

namespace titrava {
namespace {

constexpr int kFirstLanthanide = 57;
constexpr int kFirstActinide = 89;
constexpr int kInnerRowLength = 15;
constexpr int kInnerRowFirstColumn = 4;

// The atomic number that ends each period.
constexpr int kPeriodEnds[] = {2, 10, 18, 36, 54, 86, 118};

}  // namespace

int periodOf(int n)
{
    if (n < 1 || n > kElementCount)
        return 0;
    int period = 1;
    // Walks the period ends: 11 passes 2 and 10 and stops at 18, giving period 3.
    while (n > kPeriodEnds[period - 1])
        ++period;
    return period;
}

TablePlace tablePlace(int n)
{
    const int period = periodOf(n);
    if (period == 0)
        return {};
    // 57 to 71 and 89 to 103 sit on their own rows, 57 in column 4 and 71 in column 18.
    if (n >= kFirstLanthanide && n < kFirstLanthanide + kInnerRowLength)
        return {kLanthanideRow, n - kFirstLanthanide + kInnerRowFirstColumn};
    if (n >= kFirstActinide && n < kFirstActinide + kInnerRowLength)
        return {kActinideRow, n - kFirstActinide + kInnerRowFirstColumn};
    // Two s-block columns at the left, the rest counted back from the noble gas in column 18.
    const int end = kPeriodEnds[period - 1];
    const int start = period == 1 ? 1 : kPeriodEnds[period - 2] + 1;
    // Element 2 is kept out so that helium goes to the last column; hydrogen and the first two
    // elements of each later period take columns 1 and 2.
    if (n - start < 2 && n != 2)
        return {period, n - start + 1};
    return {period, kTableColumns - (end - n)};
}

int elementAt(TablePlace place)
{
    // A linear search over every element; 0 where no element sits.
    for (int n = 1; n <= kElementCount; ++n)
        if (tablePlace(n) == place)
            return n;
    return 0;
}

Block blockOf(int n)
{
    const TablePlace place = tablePlace(n);
    if (place.row >= kLanthanideRow)
        return Block::F;
    if (place.column <= 2 || n == 2)
        return Block::S;
    return place.column <= 12 ? Block::D : Block::P;
}

std::string_view blockLetter(Block block)
{
    switch (block) {
    case Block::S:
        return "s";
    case Block::P:
        return "p";
    case Block::D:
        return "d";
    case Block::F:
        break;
    }
    return "f";
}

std::string blockName(Block block)
{
    switch (block) {
    case Block::S:
        return translate("PeriodicLayout", "s block");
    case Block::P:
        return translate("PeriodicLayout", "p block");
    case Block::D:
        return translate("PeriodicLayout", "d block");
    case Block::F:
        break;
    }
    return translate("PeriodicLayout", "f block");
}

}  // namespace titrava
