#pragma once
// The colours of the classes a periodic table is coloured by: categories, blocks, states of
// matter. They come from qualitative schemes made to stay apart in colour-blind vision (Paul
// Tol's "muted" and "bright", with Okabe and Ito's orange as a tenth category colour); an
// unknown category or state takes the no-value style.

#include <logic/colours/colour_scale.h>
#include <logic/elements/element_category.h>
#include <logic/elements/matter_state.h>
#include <logic/elements/periodic_layout.h>

namespace titrava {

CellColours categoryColours(Category category);
CellColours blockColours(Block block);
CellColours stateColours(MatterState state);

}  // namespace titrava
