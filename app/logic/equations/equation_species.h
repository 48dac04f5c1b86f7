#pragma once
// The equation reader's pieces: the text as characters with their columns, and one species
// read from a stretch of them.

#include <logic/equations/equation.h>
#include <logic/numbers/result.h>
#include <logic/text/utf8.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace titrava::detail {

Result<std::vector<TextChar>> decodeEquation(std::string_view text);

// The species in chars [begin, end) of text, blanks trimmed already; `number` is its place in
// the equation, counted from 1, for the messages.
Result<EquationSpecies> readSpecies(std::string_view text, const std::vector<TextChar>& chars,
                                    std::size_t begin, std::size_t end, std::size_t number);

}  // namespace titrava::detail
