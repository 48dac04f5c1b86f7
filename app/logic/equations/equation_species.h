#pragma once
// The equation reader's pieces: the text as characters with their columns, and one species
// read from a stretch of them.

#include <logic/equations/equation.h>
#include <logic/numbers/result.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace titrava::detail {

struct SpeciesChar {
    char32_t value = 0;
    std::size_t column = 0;  // 1-based
    std::size_t byte = 0;    // where it starts in the UTF-8 text
    std::size_t length = 0;  // its bytes
};

Result<std::vector<SpeciesChar>> decodeEquation(std::string_view text);

// The species in chars [begin, end) of text, blanks trimmed already; `number` is its place in
// the equation, counted from 1, for the messages.
Result<EquationSpecies> readSpecies(std::string_view text, const std::vector<SpeciesChar>& chars,
                                    std::size_t begin, std::size_t end, std::size_t number);

}  // namespace titrava::detail
