#include "titration_text.h"

#include <logic/text/translate.h>
#include <logic/titration/titration_input.h>

#include <charconv>

namespace titrava {

std::vector<std::string> splitList(std::string_view text, char decimalSeparator)
{
    const auto separates = [&](char c) {
        return c == ';' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
               (c == ',' && decimalSeparator != ',');
    };
    std::vector<std::string> items;
    std::string item;
    for (const char c : text) {
        if (!separates(c)) {
            item.push_back(c);
        } else if (!item.empty()) {
            items.push_back(std::move(item));
            item.clear();
        }
    }
    if (!item.empty())
        items.push_back(std::move(item));
    return items;
}

std::size_t emptyListItem(std::string_view text, char decimalSeparator)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t items = 0;
    bool awaiting = false;  // a separator that is no blank came after the last item
    bool inItem = false;
    for (const char c : text) {
        if (c == ';' || (c == ',' && decimalSeparator != ',')) {
            if (awaiting || items == 0)
                return items + 1;
            awaiting = true;
            inItem = false;
        } else if (blank(c)) {
            inItem = false;
        } else if (!inItem) {
            ++items;
            inItem = true;
            awaiting = false;
        }
    }
    return awaiting ? items + 1 : 0;
}

Result<std::vector<double>> readNumberList(std::string_view text, char decimalSeparator,
                                           const char* what)
{
    std::vector<double> values;
    for (const auto& item : splitList(text, decimalSeparator)) {
        const auto d = titration::readDatum(item, decimalSeparator);
        if (!d)
            return titration::notANumber(what, item);
        values.push_back(d->value);
    }
    return values;
}

Result<MoleRatio> readMoleRatio(std::string_view text)
{
    const auto refuse = [&] {
        return fail(fillText(translate("Titration", "Write the mole ratio as two whole numbers, "
                                                    "titrant first, such as 1:2; “%1” is not one."),
                             {titration::trimmed(text)}));
    };
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return refuse();
    int terms[2] = {0, 0};
    const std::string_view parts[2] = {titration::trimmed(text.substr(0, colon)),
                                       titration::trimmed(text.substr(colon + 1))};
    for (int i = 0; i < 2; ++i) {
        const auto part = parts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), terms[i]);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() ||
            terms[i] < 0)
            return refuse();
    }
    if (terms[0] == 0 || terms[1] == 0)
        return fail(
            fillText(translate("Titration", "Neither side of the mole ratio “%1” can be zero."),
                     {titration::trimmed(text)}));
    if (terms[0] > kMaxRatioTerm || terms[1] > kMaxRatioTerm)
        return fail(fillText(translate("Titration", "The mole ratio “%1” has a term above %2."),
                             {titration::trimmed(text), std::to_string(kMaxRatioTerm)}));
    return MoleRatio{terms[0], terms[1]};
}

}  // namespace titrava
