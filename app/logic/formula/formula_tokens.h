#pragma once
// The formula reader's first pass: UTF-8 text into symbols, numbers, brackets, part
// separators and a charge, each with its column. Blanks fall between tokens.

#include <logic/formula/formula.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace titrava::detail {

enum class TokenKind { Symbol, Number, Open, Close, Separator, Charge, End };

// Numbers are read up to this value; any larger one is refused by its reader anyway.
inline constexpr int kNumberCeiling = 100000;

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t column = 0;
    std::string text;          // the symbol, bracket or number as written
    int value = 0;             // atomic number, number (at most kNumberCeiling), signed charge
    bool subscript = false;    // a number written in subscript digits
    bool leadingZero = false;  // a number that starts with 0
};

// The tokens, ending with an End token; or where the text cannot be a formula.
Result<std::vector<Token>> tokenizeFormula(std::string_view text);

// The closing bracket of an opening one, "" for anything else.
std::string_view closingBracket(std::string_view open);

}  // namespace titrava::detail
