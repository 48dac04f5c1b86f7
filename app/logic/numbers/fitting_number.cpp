#include <logic/numbers/fitting_number.h>

#include <logic/numbers/numbers.h>

#include <vector>

namespace titrava {

namespace {

constexpr int kSingleDigits = 7;

// Most digits first; within a digit count the default form before the exponent form.
std::vector<std::string> candidates(float value, std::string_view unit, char separator)
{
    std::vector<std::string> texts;
    for (int digits = kSingleDigits; digits >= 1; --digits) {
        for (const bool exponent : {false, true}) {
            std::string text = formatSingleDigits(value, digits, separator, exponent);
            text += unit;
            if (texts.empty() || texts.back() != text)
                texts.push_back(std::move(text));
        }
    }
    return texts;
}

}  // namespace

std::string fittingSingleText(float value, std::string_view unit, char decimalSeparator,
                              const FitsPredicate& fits)
{
    const std::vector<std::string> texts = candidates(value, unit, decimalSeparator);
    for (const std::string& text : texts)
        if (fits(text))
            return text;
    const std::string* shortest = &texts.front();
    for (const std::string& text : texts)
        if (text.size() < shortest->size())
            shortest = &text;
    return *shortest;
}

FitsPredicate fitsInCharacters(std::size_t budget)
{
    return [budget](std::string_view text) { return text.size() <= budget; };
}

}  // namespace titrava
