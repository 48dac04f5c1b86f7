#pragma once
// What the element explorer draws, made once for the window and the command line alike: the
// colouring of the loaded table and each element's symbol, name and tag.

#include <logic/elements/module1.h>
#include <logic/explorer/explorer_colouring.h>
#include <windows/explorer/table_picture.h>

#include <QString>
#include <string>
#include <vector>

namespace titrava {

// The element names of the program's language, 118 of them (element n at n - 1), as the
// language set-up installed them; empty while the table's own (English) names stand.
std::vector<std::string> localElementNames();

// The table coloured as chosen, on a white page with black text; the window gives its own
// colours afterwards. `localNames` (118 or none) name the cells.
TableDrawing explorerDrawing(const Module1& m, const ColourBy& by, const ColourOptions& options,
                             const std::vector<std::string>& localNames, char decimalSeparator);

// What a screen reader says for element n's cell: "Iron, 26, 1811 K".
QString cellAccessibleName(const TableDrawing& drawing, int n);

}  // namespace titrava
