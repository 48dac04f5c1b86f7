#include <logic/numbers/fitting_number.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

struct FitCase {
    float value;
    const char* unit;
    char separator;
    std::size_t budget;  // characters the label holds
    std::string text;
};

TEST(fittingSingleText, TableOfCases)
{
    const FitCase cases[] = {
        // Room enough: the default text, unchanged.
        {1.461f, "g", '.', 13, "1.461g"},
        {123456792.0f, "g", '.', 13, "1.234568E+08g"},
        {0.0f, "g", '.', 2, "0g"},
        {0.1f, "", '.', 6, "0.1"},
        // Too wide: digits go, last first, rounded; the exponent and the unit stay.
        {123456792.0f, "g", '.', 12, "1.23457E+08g"},
        {123456792.0f, "g", '.', 9, "1.23E+08g"},
        {123456792.0f, "g", '.', 8, "1.2E+08g"},
        {123456792.0f, "g", '.', 7, "1E+08g"},
        {-123456792.0f, "g", '.', 7, "-1E+08g"},
        {9.999e7f, "g", '.', 7, "1E+08g"},  // rounding carries into the exponent
        // A fixed number with fewer digits than its places turns to exponent form.
        {1234567.0f, "g", '.', 8, "1234567g"},
        {1234567.0f, "g", '.', 7, "1E+06g"},
        // Tiny values: fixed with fewer digits, or the exponent form where it is shorter.
        {0.0001234567f, "g", '.', 13, "0.0001234567g"},
        {0.0001234567f, "g", '.', 9, "0.000123g"},
        {0.0001234567f, "g", '.', 7, "0.0001g"},
        {0.00001234567f, "g", '.', 9, "1.23E-05g"},
        {1.234567e-20f, "", '.', 8, "1.23E-20"},
        {1.234567e-20f, "g", ',', 9, "1,23E-20g"},  // the region's separator throughout
        // No room at all: still the shortest whole text, never a cut one.
        {123456792.0f, "g", '.', 0, "1E+08g"},
        {2e-7f, "g", ',', 4, "2E-07g"},
        {0.5f, "g", '.', 0, "0.5g"},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(fittingSingleText(c.value, c.unit, c.separator, fitsInCharacters(c.budget)),
                  c.text)
            << c.value << " in " << c.budget;
}

TEST(fittingSingleText, AsksThePredicateMostDigitsFirstAndStopsAtTheFirstThatFits)
{
    std::vector<std::string> asked;
    const std::string text = fittingSingleText(2.0f / 3.0f, "g", '.', [&asked](std::string_view t) {
        asked.emplace_back(t);
        return t.find('E') != std::string_view::npos;  // a width only exponents pass
    });
    EXPECT_EQ(text, "6.666667E-01g");
    EXPECT_EQ(asked, (std::vector<std::string>{"0.6666667g", "6.666667E-01g"}));
}

}  // namespace
}  // namespace titrava
