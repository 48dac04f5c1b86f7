#pragma once
// The command line's exports: --plot HEADING --element X [--png F] [--svg F] [--csv F], and
// --table-csv FILE. Each writes the files the data table window writes, without a display.

#include <logic/elements/module1.h>
#include <logic/files/image_kind.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace titrava {

// Writes the image of the plots of `heading` for element n as a PNG or SVG into `file` ("-":
// standard output); the reason when it could not, empty when it did.
using PlotImageWriter = std::function<std::string(int n, const std::string& heading, ImageKind kind,
                                                  const std::string& file)>;

// Whether the --plot arguments ask for an image (--png, --svg), which takes a window to draw.
bool plotWritesImage(const std::vector<std::string>& args);

// `args` are the program's arguments after its name. Errors go to `err` as "titrava: ...";
// returns the exit status, 1 on any error.
int runPlotCommand(Module1& m, const std::vector<std::string>& args, std::ostream& err,
                   const PlotImageWriter& images);
int runTableCsvCommand(const Module1& m, const std::vector<std::string>& args, std::ostream& err);

}  // namespace titrava
