#pragma once
// titrava --periodic-table --colour-by WHAT [--temperature K] [--log] [--svg FILE] [--png FILE]:
// the coloured periodic table with its legend, as the Element Explorer draws it, without a
// display. Without an image it lists what each element is coloured by, one element a line
// ("26<TAB>Fe<TAB>1811").

#include <logic/cli/command_modes.h>

namespace titrava {

extern const ModeRow kPeriodicTableMode;

}  // namespace titrava
