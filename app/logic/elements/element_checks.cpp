#include <logic/elements/element_loader.h>

#include <logic/elements/element_table.h>
#include <logic/numbers/numbers.h>
#include <logic/text/translate.h>

#include <cmath>
#include <functional>

namespace titrava {
namespace {

using CellTest = std::function<bool(std::string_view)>;

// "element 7", "elements 10 to 118", "elements 3, 7, 10 to 118".
std::string elementList(const std::vector<int>& numbers)
{
    std::string list;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (i > 0)
            list += ", ";
        const std::string first = std::to_string(numbers[i]);
        const std::string last = std::to_string(numbers[j]);
        if (j == i)
            list += first;
        else if (j == i + 1)
            list += first + ", " + last;
        else
            list += fillText(translate("Loader", "%1 to %2"), {first, last});
        i = j + 1;
    }
    return fillText(numbers.size() == 1 ? translate("Loader", "element %1")
                                        : translate("Loader", "elements %1"),
                    {list});
}

std::vector<int> elementsWhere(const Module1& m, int record, const CellTest& fails)
{
    std::vector<int> found;
    for (int n = 1; n <= kElementCount; ++n)
        if (fails(m.ElementTable.text(record, n)))
            found.push_back(n);
    return found;
}

// What a record holds, as its gaps name it: one pattern for a missing record, one for a record
// with empty cells.
struct RecordTexts {
    const char* noRecord;  // %1 the heading
    const char* noValue;   // %1 the elements
};

// The record headed `heading`, or a gap saying that there is none.
std::optional<int> requireRecord(std::vector<std::string>& gaps, const std::optional<int>& record,
                                 std::string_view heading, const RecordTexts& texts)
{
    if (!record)
        gaps.push_back(fillText(translate("Loader", texts.noRecord), {heading}));
    return record;
}

void requireFilled(std::vector<std::string>& gaps, const Module1& m, int record,
                   const RecordTexts& texts)
{
    const auto missing = elementsWhere(m, record, [](std::string_view t) { return t.empty(); });
    if (!missing.empty())
        gaps.push_back(fillText(translate("Loader", texts.noValue), {elementList(missing)}));
}

constexpr RecordTexts kMasses = {
    TITRAVA_TEXT_NOOP("Loader", "no record is headed \"%1\", so there are no atomic masses: "
                                "the file may be incomplete"),
    TITRAVA_TEXT_NOOP("Loader", "no atomic mass for %1: the file may be incomplete")};
constexpr RecordTexts kNames = {
    TITRAVA_TEXT_NOOP("Loader", "no record is headed \"%1\", so there are no names: the file "
                                "may be incomplete"),
    TITRAVA_TEXT_NOOP("Loader", "no name for %1: the file may be incomplete")};
constexpr RecordTexts kSymbols = {
    TITRAVA_TEXT_NOOP("Loader", "no record is headed \"%1\", so there are no symbols: the file "
                                "may be incomplete"),
    TITRAVA_TEXT_NOOP("Loader", "no symbol for %1: the file may be incomplete")};
constexpr RecordTexts kGroups = {
    TITRAVA_TEXT_NOOP("Loader", "no record is headed \"%1\", so there are no group numbers: "
                                "the file may be incomplete"),
    nullptr};

void checkMasses(std::vector<std::string>& gaps, const Module1& m, char separator)
{
    const auto record = requireRecord(gaps, m.Records.mass, kMassHeading, kMasses);
    if (!record)
        return;
    requireFilled(gaps, m, *record, kMasses);
    // The calculators read masses by the same rule, so a table that passes is one they can use.
    const auto bad = elementsWhere(m, *record, [separator](std::string_view t) {
        return !t.empty() && !readAtomicMass(t, separator);
    });
    if (!bad.empty())
        gaps.push_back(fillText(translate("Loader", "the atomic mass of %1 is not a number"),
                                {elementList(bad)}));
}

void checkTexts(std::vector<std::string>& gaps, const Module1& m, const std::optional<int>& record,
                std::string_view heading, const RecordTexts& texts)
{
    if (requireRecord(gaps, record, heading, texts))
        requireFilled(gaps, m, *record, texts);
}

void checkGroups(std::vector<std::string>& gaps, const Module1& m)
{
    const auto record = requireRecord(gaps, m.Records.group, kGroupHeading, kGroups);
    if (!record)
        return;
    const auto bad = elementsWhere(m, *record, [](std::string_view t) {
        const auto value = readRegionalNumber(t, '.');
        return t.empty() || !value || *value < 1 || *value > 18 || std::floor(*value) != *value;
    });
    if (!bad.empty())
        gaps.push_back(fillText(translate("Loader", "no whole group number from 1 to 18 for %1"),
                                {elementList(bad)}));
}

}  // namespace

std::vector<std::string> checkElementTable(const Module1& m, char decimalSeparator)
{
    if (m.RecordCount <= 0)
        return {translate("Loader", "no record was loaded")};
    std::vector<std::string> gaps;
    checkMasses(gaps, m, decimalSeparator);
    checkTexts(gaps, m, m.Records.name, kNameHeading, kNames);
    checkTexts(gaps, m, m.Records.symbol, kSymbolHeading, kSymbols);
    checkGroups(gaps, m);
    return gaps;
}

}  // namespace titrava
