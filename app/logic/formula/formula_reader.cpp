#include <logic/formula/formula.h>

#include "formula_tokens.h"
#include <logic/text/translate.h>
#include <logic/text/utf8.h>

namespace titrava {
namespace {

using detail::Token;
using detail::TokenKind;

struct Refusal {
    std::size_t column;
    std::string cause;
};

using Composition = std::vector<ElementAtoms>;

constexpr const char* kNumberAfter =
    TITRAVA_TEXT_NOOP("Formula", "a number must follow an element or a closing bracket");
constexpr const char* kTooMany = TITRAVA_TEXT_NOOP("Formula", "the formula holds too many atoms");

// Each kind of bracket by its name, which decides the words around it in some languages.
std::string neverClosed(const std::string& open)
{
    if (open == "[")
        return translate("Formula", "the square bracket [ is never closed");
    if (open == "{")
        return translate("Formula", "the curly bracket { is never closed");
    return translate("Formula", "the round bracket ( is never closed");
}

void addAtoms(Composition& into, const ElementAtoms& e, std::size_t column)
{
    for (auto& have : into) {
        if (have.atomicNumber == e.atomicNumber) {
            if (have.atoms > kMaxAtoms - e.atoms)
                throw Refusal{column, translate("Formula", kTooMany)};
            have.atoms += e.atoms;
            return;
        }
    }
    into.push_back(e);
}

void merge(Composition& into, const Composition& from, std::size_t column)
{
    for (const auto& e : from)
        addAtoms(into, e, column);
}

void multiply(Composition& c, int factor, std::size_t column)
{
    for (auto& e : c) {
        if (e.atoms > kMaxAtoms / factor)
            throw Refusal{column, translate("Formula", kTooMany)};
        e.atoms *= factor;
    }
}

void appendDigits(std::string& out, int value, char32_t zero)
{
    for (const char d : std::to_string(value))
        detail::appendUtf8(out, zero + static_cast<char32_t>(d - '0'));
}

constexpr char32_t kSubscriptZero = 0x2080;
constexpr char32_t kMiddleDot = 0xB7;

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    Formula run()
    {
        if (peek().kind == TokenKind::End)
            throw Refusal{1, translate("Formula", "the formula is empty")};
        Composition total;
        for (;;) {
            const std::size_t column = peek().column;
            merge(total, readPart(), column);
            if (peek().kind != TokenKind::Separator)
                break;
            detail::appendUtf8(out_.printed, kMiddleDot);
            out_.plain += '.';
            ++pos_;
        }
        if (peek().kind == TokenKind::Charge)
            readCharge();
        if (peek().kind != TokenKind::End)
            throw Refusal{peek().column, translate("Formula", "the formula cannot go on here")};
        out_.elements = std::move(total);
        return std::move(out_);
    }

private:
    const Token& peek() const { return tokens_[pos_]; }

    bool startsUnit() const
    {
        return peek().kind == TokenKind::Symbol || peek().kind == TokenKind::Open;
    }

    Composition readPart()
    {
        int coefficient = 1;
        const Token first = peek();
        if (first.kind == TokenKind::Number && !first.subscript) {
            coefficient = readCoefficient();
            if (!startsUnit())
                throw Refusal{peek().column,
                              translate("Formula", "a formula must follow the coefficient")};
        }
        if (peek().kind == TokenKind::Number)
            throw Refusal{peek().column, translate("Formula", kNumberAfter)};
        if (!startsUnit())
            throw Refusal{peek().column,
                          translate("Formula", "a part of the formula is missing here")};
        Composition c = readSequence(0, nullptr);
        multiply(c, coefficient, first.column);
        return c;
    }

    int readCoefficient()
    {
        const Token& t = peek();
        if (t.leadingZero)
            throw Refusal{t.column, translate("Formula", "a coefficient cannot start with 0")};
        if (t.value > kMaxCoefficient)
            throw Refusal{t.column,
                          fillText(translate("Formula", "a coefficient cannot be larger than %1"),
                                   {std::to_string(kMaxCoefficient)})};
        out_.printed += t.text;
        out_.plain += t.text;
        ++pos_;
        return t.value;
    }

    // The count after an element or a group, 1 when none is written.
    int readCount()
    {
        const Token& t = peek();
        if (t.kind != TokenKind::Number)
            return 1;
        if (t.leadingZero)
            throw Refusal{t.column, translate("Formula", "a count cannot start with 0")};
        if (t.value > kMaxCount)
            throw Refusal{t.column,
                          fillText(translate("Formula", "a count cannot be larger than %1"),
                                   {std::to_string(kMaxCount)})};
        appendDigits(out_.printed, t.value, kSubscriptZero);
        out_.plain += std::to_string(t.value);
        ++pos_;
        return t.value;
    }

    void emit(const Token& t)
    {
        out_.printed += t.text;
        out_.plain += t.text;
        ++pos_;
    }

    // Units up to the end of the part, or up to the bracket that closes open.
    Composition readSequence(int depth, const Token* open)
    {
        Composition c;
        for (;;) {
            const Token t = peek();
            switch (t.kind) {
            case TokenKind::Symbol: {
                emit(t);
                const std::size_t countColumn = peek().column;
                addAtoms(c, ElementAtoms{t.value, readCount(), t.column}, countColumn);
                break;
            }
            case TokenKind::Open:
                merge(c, readGroup(depth, t), t.column);
                break;
            case TokenKind::Close:
                if (open == nullptr)
                    throw Refusal{t.column,
                                  fillText(translate("Formula", "%1 closes no bracket"), {t.text})};
                if (t.text != detail::closingBracket(open->text))
                    throw Refusal{
                        t.column,
                        fillText(translate("Formula", "%1 does not close the %2 at column %3"),
                                 {t.text, open->text, std::to_string(open->column)})};
                emit(t);
                return c;
            case TokenKind::Number:
                throw Refusal{t.column, translate("Formula", kNumberAfter)};
            case TokenKind::Separator:
            case TokenKind::Charge:
            case TokenKind::End:
                if (open != nullptr)
                    throw Refusal{open->column, neverClosed(open->text)};
                return c;
            }
        }
    }

    Composition readGroup(int depth, const Token& open)
    {
        if (depth >= kMaxGroupDepth)
            throw Refusal{
                open.column,
                fillText(translate("Formula", "brackets are nested deeper than %1 levels"),
                         {std::to_string(kMaxGroupDepth)})};
        emit(open);
        Composition inner = readSequence(depth + 1, &open);
        if (inner.empty())
            throw Refusal{open.column,
                          fillText(translate("Formula", "the group %1 is empty"),
                                   {open.text + std::string(detail::closingBracket(open.text))})};
        const std::size_t countColumn = peek().column;
        multiply(inner, readCount(), countColumn);
        return inner;
    }

    void readCharge()
    {
        const int charge = peek().value;
        out_.charge = charge;
        out_.plain += '^';
        appendCharge(charge < 0 ? -charge : charge, charge < 0);
        ++pos_;
    }

    void appendCharge(int magnitude, bool negative)
    {
        static constexpr char32_t kSuperscript[] = {0x2070, 0xB9,   0xB2,   0xB3,   0x2074,
                                                    0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
        if (magnitude != 1) {
            for (const char d : std::to_string(magnitude))
                detail::appendUtf8(out_.printed, kSuperscript[d - '0']);
            out_.plain += std::to_string(magnitude);
        }
        detail::appendUtf8(out_.printed, negative ? 0x207B : 0x207A);
        out_.plain += negative ? '-' : '+';
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    Formula out_;
};

}  // namespace

std::string columnMessage(const Failure& failure)
{
    return fillText(translate("Formula", "column %1: %2"),
                    {std::to_string(failure.column), failure.message});
}

Result<Formula> readFormula(std::string_view text)
{
    auto tokens = detail::tokenizeFormula(text);
    if (!tokens)
        return tokens.failure();
    try {
        return Parser(std::move(tokens.value())).run();
    } catch (const Refusal& f) {
        return fail(f.cause, 0, f.column);
    }
}

}  // namespace titrava
