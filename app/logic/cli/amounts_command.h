#pragma once
// The command-line modes of amounts and gases, without any window:
//
//   titrava --empirical E1=V1,E2=V2,... [--molar-mass M] [--convention NAME]
//   titrava --water-of-crystallisation SALT --hydrated M1 (--anhydrous M2 | --water-lost M)
//   titrava --gas [--pressure P] [--volume V] [--temperature T] [--amount N]
//                 [--mass M [--formula F]] [--convention NAME]
//   titrava --dilute --target V@C (--stock C | --stock P% --density D --formula F)
//
// Each prints its answers one a line, a blank line and the working (workedReport); numbers
// are read and written with the point; a failure is "titrava: ..." and status 1.

#include <logic/cli/command_modes.h>

#include <string>
#include <vector>

namespace titrava {

extern const ModeRow kEmpiricalMode;
extern const ModeRow kWaterOfCrystallisationMode;
extern const ModeRow kGasMode;
extern const ModeRow kDiluteMode;

}  // namespace titrava
