#pragma once
// What the element explorer draws, made once for the window and the command line alike: the
// colouring of the loaded table and each element's symbol, name and tag.

#include <titrava/logic/explorer_colouring.h>
#include <titrava/logic/module1.h>
#include <titrava/windows/table_picture.h>

#include <QString>
#include <string>
#include <vector>

namespace titrava {

// The element names in the user's language from names/<language>.txt in the program's folder;
// empty when there is no such file or it cannot be read whole.
std::vector<std::string> localElementNames(const QString& programDir);

// The table coloured as chosen, on a white page with black text; the window gives its own
// colours afterwards. `localNames` (118 or none) name the cells.
TableDrawing explorerDrawing(const Module1& m, const ColourBy& by, const ColourOptions& options,
                             const std::vector<std::string>& localNames, char decimalSeparator);

// What a screen reader says for element n's cell: "Iron, 26, 1811 K".
QString cellAccessibleName(const TableDrawing& drawing, int n);

}  // namespace titrava
