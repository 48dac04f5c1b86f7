#include "formula_tokens.h"

#include <logic/elements/element_symbols.h>
#include <logic/text/translate.h>
#include <logic/text/utf8.h>

#include <algorithm>

namespace titrava::detail {
namespace {

// The middle dot, the bullet, the point, the asterisk, and the two operator dots that
// documents paste.
bool isSeparator(char32_t c)
{
    return c == '.' || c == '*' || c == 0xB7 || c == 0x2022 || c == 0x22C5 || c == 0x2219;
}

bool isUpper(char32_t c)
{
    return c >= 'A' && c <= 'Z';
}

bool isLower(char32_t c)
{
    return c >= 'a' && c <= 'z';
}

int asciiDigit(char32_t c)
{
    return c >= '0' && c <= '9' ? static_cast<int>(c - '0') : -1;
}

int subscriptDigit(char32_t c)
{
    return c >= 0x2080 && c <= 0x2089 ? static_cast<int>(c - 0x2080) : -1;
}

int superscriptDigit(char32_t c)
{
    switch (c) {
    case 0x2070:
        return 0;
    case 0xB9:
        return 1;
    case 0xB2:
        return 2;
    case 0xB3:
        return 3;
    default:
        return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}

int plainSign(char32_t c)
{
    return c == '+' ? 1 : (c == '-' || c == 0x2212) ? -1 : 0;
}

int superscriptSign(char32_t c)
{
    return c == 0x207A ? 1 : c == 0x207B ? -1 : 0;
}

bool isOpen(char32_t c)
{
    return c == '(' || c == '[' || c == '{';
}

bool isClose(char32_t c)
{
    return c == ')' || c == ']' || c == '}';
}

std::string utf8Of(char32_t c)
{
    std::string s;
    appendUtf8(s, c);
    return s;
}

struct Refusal {
    std::size_t column;
    std::string cause;
};

class Scanner {
public:
    explicit Scanner(std::vector<TextChar> chars, std::size_t endColumn)
        : chars_(std::move(chars)), endColumn_(endColumn)
    {}

    std::vector<Token> run()
    {
        while (skipBlanks()) {
            if (!tokens_.empty() && tokens_.back().kind == TokenKind::Charge)
                throw Refusal{column(), translate("Formula", "nothing can follow the charge")};
            readToken();
        }
        tokens_.push_back(Token{TokenKind::End, endColumn_, {}, 0});
        return std::move(tokens_);
    }

private:
    bool more() const { return pos_ < chars_.size(); }
    char32_t peek() const { return more() ? chars_[pos_].value : 0; }
    std::size_t column() const { return more() ? chars_[pos_].column : endColumn_; }

    bool skipBlanks()
    {
        while (more() && isBlank(peek()))
            ++pos_;
        return more();
    }

    void push(TokenKind kind, std::string text, int value = 0)
    {
        tokens_.push_back(Token{kind, column(), std::move(text), value});
        ++pos_;
    }

    void readToken()
    {
        const char32_t c = peek();
        if (isUpper(c))
            return readSymbol();
        if (isLower(c))
            throw Refusal{column(),
                          translate("Formula", "element symbols start with a capital letter")};
        if (asciiDigit(c) >= 0 || subscriptDigit(c) >= 0)
            return readNumber();
        if (isOpen(c))
            return push(TokenKind::Open, utf8Of(c));
        if (isClose(c))
            return push(TokenKind::Close, utf8Of(c));
        if (isSeparator(c))
            return push(TokenKind::Separator, utf8Of(c));
        if (c == '^')
            return readCaretCharge();
        if (superscriptDigit(c) >= 0 || superscriptSign(c) != 0)
            return readSuperscriptCharge();
        if (plainSign(c) != 0)
            throw Refusal{column(), translate("Formula", "a charge is written after ^, as in ^2-")};
        if (c < 0x20 || c == 0x7F)
            throw Refusal{column(),
                          translate("Formula", "a control character is not part of a formula")};
        throw Refusal{column(), fillText(translate("Formula", "\"%1\" is not part of a formula"),
                                         {utf8Of(c)})};
    }

    void readSymbol()
    {
        const std::size_t start = column();
        std::string symbol = utf8Of(peek());
        ++pos_;
        if (isLower(peek())) {
            symbol += utf8Of(peek());
            ++pos_;
        }
        const Result<int> number = atomicNumberOf(symbol);
        if (!number)
            throw Refusal{start, number.failure().message};
        tokens_.push_back(Token{TokenKind::Symbol, start, symbol, *number});
    }

    // Digits of one kind from pos_; value stops growing at the ceiling.
    Token readDigits(int (*digit)(char32_t))
    {
        Token t{TokenKind::Number, column(), {}, 0};
        t.leadingZero = digit(peek()) == 0;
        while (more() && digit(peek()) >= 0) {
            t.value = std::min(t.value * 10 + digit(peek()), kNumberCeiling);
            t.text += static_cast<char>('0' + digit(peek()));
            ++pos_;
        }
        return t;
    }

    void readNumber()
    {
        const bool subscript = subscriptDigit(peek()) >= 0;
        Token t = readDigits(subscript ? subscriptDigit : asciiDigit);
        t.subscript = subscript;
        if ((subscript ? asciiDigit(peek()) : subscriptDigit(peek())) >= 0)
            throw Refusal{column(), translate("Formula", "a number is written in ordinary or in "
                                                         "subscript digits, not both")};
        tokens_.push_back(std::move(t));
    }

    void chargeToken(const Token& digits, std::size_t start, int sign)
    {
        if (!digits.text.empty() && digits.leadingZero)
            throw Refusal{digits.column, translate("Formula", "a charge cannot start with 0")};
        if (digits.value > kMaxCharge)
            throw Refusal{digits.column,
                          fillText(translate("Formula", "a charge cannot be larger than %1"),
                                   {std::to_string(kMaxCharge)})};
        const int magnitude = digits.text.empty() ? 1 : digits.value;
        tokens_.push_back(Token{TokenKind::Charge, start, {}, sign * magnitude});
        ++pos_;
    }

    void readCaretCharge()
    {
        const std::size_t start = column();
        ++pos_;
        skipBlanks();
        const Token digits = readDigits(asciiDigit);
        skipBlanks();
        const int sign = plainSign(peek());
        if (sign == 0)
            throw Refusal{column(), translate("Formula", "a charge ends in + or -, as in ^2-")};
        chargeToken(digits, start, sign);
    }

    void readSuperscriptCharge()
    {
        const std::size_t start = column();
        const Token digits = readDigits(superscriptDigit);
        const int sign = superscriptSign(peek());
        if (sign == 0)
            throw Refusal{column(), translate("Formula", "a charge in superscript ends in ⁺ or ⁻")};
        chargeToken(digits, start, sign);
    }

    std::vector<TextChar> chars_;
    std::size_t endColumn_;
    std::size_t pos_ = 0;
    std::vector<Token> tokens_;
};

}  // namespace

std::string_view closingBracket(std::string_view open)
{
    if (open == "(")
        return ")";
    if (open == "[")
        return "]";
    if (open == "{")
        return "}";
    return {};
}

Result<std::vector<Token>> tokenizeFormula(std::string_view text)
{
    DecodedText decoded = decodeText(text);
    if (decoded.badColumn > 0)
        return fail(translate("Formula", "the text is not valid UTF-8"), 0, decoded.badColumn);
    const std::size_t endColumn = decoded.chars.size() + 1;
    try {
        return Scanner(std::move(decoded.chars), endColumn).run();
    } catch (const Refusal& f) {
        return fail(f.cause, 0, f.column);
    }
}

}  // namespace titrava::detail
