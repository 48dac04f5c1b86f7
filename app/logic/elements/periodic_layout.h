#pragma once
// Where each element sits in the 18-column periodic table, and its block. The lanthanides and
// actinides stand in two rows below the seven periods, under columns 4 to 18, as the program's
// periodic table window has always placed them.

#include <string>
#include <string_view>

namespace titrava {

inline constexpr int kTableColumns = 18;
inline constexpr int kTableRows = 9;
inline constexpr int kLanthanideRow = 8;
inline constexpr int kActinideRow = 9;

// Row 1 to 9 and column 1 to 18; {0, 0} is no place.
struct TablePlace {
    int row = 0;
    int column = 0;
    bool operator==(const TablePlace&) const = default;
};

// The place of element n (1 to 118); {0, 0} for any other n. Rows 1 to 7 are the periods;
// lanthanum to lutetium fill row 8 and actinium to lawrencium row 9, from column 4, so
// column 3 of periods 6 and 7 stays empty.
TablePlace tablePlace(int n);

// The element at a place, 0 where there is none.
int elementAt(TablePlace place);

// The period, 1 to 7, of element n (1 to 118); 0 for any other n.
int periodOf(int n);

enum class Block { S, P, D, F };

// The subshell that the element's outermost electrons fill, by its place: columns 1 and 2 and
// helium s, columns 3 to 12 d, 13 to 18 p, the two rows below f. n must be 1 to 118.
Block blockOf(int n);

// "s", "p", "d", "f": as a table labels the block and the command line names it.
std::string_view blockLetter(Block block);

// The block's name in the user's language: "s block".
std::string blockName(Block block);

}  // namespace titrava
