#include <logic/equations/equation.h>

#include "equation_species.h"
#include <logic/text/translate.h>
#include <logic/text/utf8.h>

#include <array>
#include <optional>

namespace titrava {
namespace {

using detail::DecodedText;
using detail::isBlank;
using detail::TextChar;

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

struct ArrowAt {
    std::size_t length = 0;  // characters; 0 when no arrow starts here
    Arrow kind = Arrow::Forward;
};

ArrowAt arrowAt(const std::vector<TextChar>& chars, std::size_t i)
{
    const auto is = [&](std::size_t k, char32_t c) {
        return i + k < chars.size() && chars[i + k].value == c;
    };
    if (is(0, 0x2192) || is(0, 0x27F6) || is(0, '='))
        return {1, Arrow::Forward};
    if (is(0, 0x21CC))
        return {1, Arrow::Equilibrium};
    if (is(0, '-') && is(1, '>'))
        return {2, Arrow::Forward};
    if (is(0, '-') && is(1, '-') && is(2, '>'))
        return {3, Arrow::Forward};
    if (is(0, '<') && is(1, '=') && is(2, '>'))
        return {3, Arrow::Equilibrium};
    return {};
}

// The characters of a caret charge ("^2+", "^ -") from the caret on, so that its sign is
// never taken for the "+" between species.
std::size_t caretChargeLength(const std::vector<TextChar>& chars, std::size_t i)
{
    std::size_t j = i + 1;
    while (j < chars.size() && isBlank(chars[j].value))
        ++j;
    while (j < chars.size() && isDigit(chars[j].value))
        ++j;
    while (j < chars.size() && isBlank(chars[j].value))
        ++j;
    if (j < chars.size() &&
        (chars[j].value == '+' || chars[j].value == '-' || chars[j].value == 0x2212))
        ++j;
    return j - i;
}

struct Piece {
    std::size_t begin = 0;  // indices into the characters
    std::size_t end = 0;
    bool product = false;
    bool afterGluedPlus = false;  // follows a "+" written right after a species: "Na+ + Cl-"
};

Failure missingSpecies(const Piece& piece, std::size_t column)
{
    const char* pattern =
        piece.afterGluedPlus
            ? TITRAVA_TEXT_NOOP("Equation", "A species is missing at column %1; a charge is "
                                            "written after ^, as in Na^+.")
            : TITRAVA_TEXT_NOOP("Equation", "A species is missing at column %1.");
    return fail(fillText(translate("Equation", pattern), {std::to_string(column)}), 0, column);
}

struct Pieces {
    std::vector<Piece> pieces;  // blanks trimmed
    std::optional<Arrow> arrow;
};

// The text cut at its arrow and at each "+" between species.
Result<Pieces> cutIntoPieces(const std::vector<TextChar>& chars)
{
    Pieces out;
    Piece current;
    for (std::size_t i = 0; i < chars.size();) {
        const char32_t c = chars[i].value;
        if (c == '^') {
            i += caretChargeLength(chars, i);
            continue;
        }
        if (const ArrowAt a = arrowAt(chars, i); a.length > 0) {
            if (out.arrow)
                return fail(
                    fillText(translate("Equation", "The equation has a second arrow at column %1; "
                                                   "write one arrow between the reactants and the "
                                                   "products."),
                             {std::to_string(chars[i].column)}),
                    0, chars[i].column);
            out.arrow = a.kind;
            current.end = i;
            out.pieces.push_back(current);
            i += a.length;
            current = Piece{i, i, true, false};
            continue;
        }
        if (c == '+') {
            current.end = i;
            out.pieces.push_back(current);
            const bool glued = i > current.begin && !isBlank(chars[i - 1].value);
            ++i;
            current = Piece{i, i, current.product, glued};
            continue;
        }
        ++i;
    }
    current.end = chars.size();
    out.pieces.push_back(current);
    for (auto& p : out.pieces) {
        while (p.begin < p.end && isBlank(chars[p.begin].value))
            ++p.begin;
        while (p.end > p.begin && isBlank(chars[p.end - 1].value))
            --p.end;
    }
    return out;
}

// What makes the whole equation unreadable before any species is read: no arrow, a side with
// nothing on it, too many species.
std::optional<Failure> shapeFailure(const Pieces& cut)
{
    const std::vector<Piece>& pieces = cut.pieces;
    if (!cut.arrow) {
        if (pieces.size() == 1 && pieces[0].begin == pieces[0].end)
            return fail(translate("Equation", "The equation is empty."));
        return fail(translate("Equation", "The equation has no arrow: write -> (or →, =) between "
                                          "the reactants and the products."));
    }
    for (const bool product : {false, true}) {
        std::size_t count = 0;
        bool empty = true;
        for (const auto& p : pieces)
            if (p.product == product) {
                ++count;
                empty = empty && p.begin == p.end;
            }
        if (count == 1 && empty)
            return fail(product ? translate("Equation", "The right side of the equation is empty.")
                                : translate("Equation", "The left side of the equation is empty."));
    }
    if (pieces.size() > kMaxSpecies)
        return fail(fillText(translate("Equation", "The equation has more than %1 species."),
                             {std::to_string(kMaxSpecies)}));
    return std::nullopt;
}

}  // namespace

namespace detail {

Result<std::vector<TextChar>> decodeEquation(std::string_view text)
{
    DecodedText decoded = decodeText(text);
    if (decoded.badColumn > 0)
        return fail(fillText(translate("Equation", "The text is not valid UTF-8 at column %1."),
                             {std::to_string(decoded.badColumn)}),
                    0, decoded.badColumn);
    return std::move(decoded.chars);
}

}  // namespace detail

Result<Equation> readEquation(std::string_view text)
{
    auto decoded = detail::decodeEquation(text);
    if (!decoded)
        return decoded.failure();
    const std::vector<TextChar>& chars = *decoded;
    auto cut = cutIntoPieces(chars);
    if (!cut)
        return cut.failure();
    if (auto failure = shapeFailure(*cut))
        return *failure;

    Equation equation;
    equation.arrow = *cut->arrow;
    for (std::size_t k = 0; k < cut->pieces.size(); ++k) {
        const Piece& p = cut->pieces[k];
        if (p.begin == p.end) {
            // Points at the sign or arrow after the gap, or at the end of the text.
            std::size_t after = p.end;
            while (after < chars.size() && isBlank(chars[after].value))
                ++after;
            const std::size_t endColumn = chars.empty() ? 1 : chars.back().column + 1;
            return missingSpecies(p, after < chars.size() ? chars[after].column : endColumn);
        }
        auto species = detail::readSpecies(text, chars, p.begin, p.end, k + 1);
        if (!species)
            return species.failure();
        species->product = p.product;
        equation.species.push_back(std::move(*species));
    }
    return equation;
}

}  // namespace titrava
