#pragma once
// The standard element symbols, by atomic number.

#include <logic/elements/element_table.h>
#include <logic/numbers/result.h>

#include <string_view>

namespace titrava {

// The symbol of element n ("H" for 1, "Og" for 118); empty outside 1..118.
std::string_view elementSymbol(int n);

// The atomic number of a symbol written exactly ("Co" 27); "no element has the symbol Xx".
Result<int> atomicNumberOf(std::string_view symbol);

}  // namespace titrava
