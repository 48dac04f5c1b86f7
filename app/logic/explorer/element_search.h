#pragma once
// Finding elements by what a pupil types: a name (in English or the user's language), a
// symbol or an atomic number, without regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

// What an element can be found by. names holds every name it goes by: the English name of
// elements.dat and any local one.
struct SearchableElement {
    int atomicNumber = 0;
    std::string symbol;
    std::vector<std::string> names;
};

// The elements that match the text, best first, each once; Enter takes the first. Blanks
// around the text are ignored, and an empty text matches nothing. In order:
//   1. the atomic number, when the text is one ("26");
//   2. the symbol, whole ("fe", "Co": cobalt, never carbon and oxygen);
//   3. a name, whole ("tin" is tin before platinum);
//   4. a name beginning with the text ("cal": calcium, californium);
//   5. a symbol beginning with the text ("m": Mg, Mn, Mo...);
//   6. a name containing the text ("gen": hydrogen, nitrogen, oxygen...).
// Within each step by atomic number.
std::vector<int> searchElements(std::string_view text,
                                const std::vector<SearchableElement>& elements);

}  // namespace titrava
