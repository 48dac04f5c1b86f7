#pragma once
// Writes a library's type information as text: types with identifiers, members with dispatch
// ids, arguments and help strings, enumerations, registration data and version record.

#include <kurvex/com/typeinfo.h>

#include <ostream>

namespace kurvexreg {

void printTypeLibrary(std::ostream& out, const kurvex::com::TypeLibraryInfo& lib);

}  // namespace kurvexreg
