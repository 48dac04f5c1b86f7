#pragma once
// The description of the library prjKurvex as data: its types, enumerations, registration
// data, toolbox picture and version record.

#include <kurvex/com/typeinfo.h>

namespace kurvex::com {

const TypeLibraryInfo& kurvexTypeLibrary();
const ClassRegistration& kurvexClassRegistration();

}  // namespace kurvex::com
