#include <logic/formula/click_formula.h>

#include <logic/elements/element_symbols.h>
#include <logic/text/utf8.h>

namespace titrava {
namespace {

std::string countText(int count, bool subscripts)
{
    if (count == 1)
        return {};
    std::string digits = std::to_string(count);
    if (!subscripts)
        return digits;
    std::string out;
    for (const char d : digits)
        detail::appendUtf8(out, U'\u2080' + static_cast<char32_t>(d - '0'));
    return out;
}

}  // namespace

void ClickFormula::addElement(int atomicNumber)
{
    if (elementSymbol(atomicNumber).empty())
        return;
    if (parts_.empty() || parts_.back().waters > 0)
        parts_.push_back(Part{});
    auto& terms = parts_.back().terms;
    if (!terms.empty() && terms.back().atomicNumber == atomicNumber)
        ++terms.back().count;
    else
        terms.push_back(Term{atomicNumber, 1});
}

void ClickFormula::addWater()
{
    if (!parts_.empty() && parts_.back().waters > 0)
        ++parts_.back().waters;
    else
        parts_.push_back(Part{1, {}});
}

std::string ClickFormula::text(bool subscripts) const
{
    std::string out;
    for (const auto& part : parts_) {
        if (!out.empty())
            out += subscripts ? "\u00B7" : ".";
        if (part.waters > 0) {
            out += (part.waters > 1 ? std::to_string(part.waters) : "") + "H" +
                   countText(2, subscripts) + "O";
            continue;
        }
        for (const auto& term : part.terms)
            out +=
                std::string(elementSymbol(term.atomicNumber)) + countText(term.count, subscripts);
    }
    return out;
}

std::string ClickFormula::printed() const
{
    return text(true);
}

std::string ClickFormula::plain() const
{
    return text(false);
}

}  // namespace titrava
