#pragma once
// titrava --periodic-table --colour-by WHAT [--temperature K] [--log] [--svg FILE] [--png FILE]:
// the coloured periodic table with its legend, as the Element Explorer draws it, without a
// display. Without an image it lists what each element is coloured by.

#include <logic/elements/module1.h>
#include <logic/explorer/explorer_colouring.h>
#include <logic/files/image_kind.h>

#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace titrava {

// Writes the table coloured as asked into `file`; the reason when it could not, empty when it
// did.
using TableImageWriter = std::function<std::string(const ColourBy& by, const ColourOptions& options,
                                                   ImageKind kind, const std::string& file)>;

// Whether the arguments ask for an image (--png, --svg), which takes a QApplication to draw.
bool periodicTableWritesImage(const std::vector<std::string>& args);

// `args` are the program's arguments after its name. The list goes to `out` ("26<TAB>Fe<TAB>1811",
// one element a line), errors to `err` as "titrava: ..."; returns the exit status, 1 on any error.
int runPeriodicTableCommand(const Module1& m, const std::vector<std::string>& args,
                            std::ostream& out, std::ostream& err, const TableImageWriter& images);

// Draws with the element names of the program's language; needs a QApplication.
TableImageWriter tableImageWriter(const Module1& m);

}  // namespace titrava
