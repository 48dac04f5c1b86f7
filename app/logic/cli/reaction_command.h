#pragma once
// The command-line modes of equations, without any window:
//
//   titrava --balance "EQUATION"
//   titrava --react "EQUATION" [--given SPECIES=AMOUNT]... [--product SPECIES] [--actual MASS]
//                              [--convention NAME] [--molar-volume DM3]
//
// Numbers are read and written with the point, for scripts; errors go to err as
// "titrava: ...".

#include <logic/cli/command_modes.h>
#include <logic/conventions/convention.h>
#include <logic/elements/module1.h>
#include <logic/equations/reacting_quantities.h>
#include <logic/numbers/result.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace titrava {

extern const ModeRow kBalanceMode;
extern const ModeRow kReactMode;

// args are the program's arguments after its name, "--balance" among them. Prints the
// balanced equation as plainEquation writes it; returns the exit status.
int runBalanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct ReactOptions {
    std::string equation;
    ReactionRequest request;
    std::optional<double> molarVolume;  // dm³/mol; none: the convention's
    std::string molarVolumeText;        // as typed, so that the working keeps its figures
};

// args as for runBalanceCommand, "--react" among them, "--convention" already taken out
// (takeConvention). A failure is the message to print after "titrava: ".
Result<ReactOptions> readReactOptions(const std::vector<std::string>& args);

// Balances the equation and prints the answers, one a line, then the working
// (reactionReport); returns the exit status.
int runReactCommand(const Module1& m, const ReactOptions& options, const Convention& c,
                    std::ostream& out, std::ostream& err);

}  // namespace titrava
