#include <logic/numbers/significant_figures.h>

#include <gtest/gtest.h>

#include <optional>

namespace titrava {
namespace {

struct FiguresCase {
    const char* text;
    char separator;
    std::optional<int> figures;
};

TEST(SignificantFigures, CountsAsMarkSchemesDo)
{
    const FiguresCase cases[] = {
        {"25", '.', 2},    {"25.0", '.', 3},    {"0.100", '.', 3},   {"250", '.', 3},
        {"1.2e3", '.', 2}, {"1.20E-3", '.', 3}, {"0.0", '.', 1},     {"0.00", '.', 2},
        {"0", '.', 1},     {"-4.50", '.', 3},   {" 24.50 ", '.', 4}, {"0,080", ',', 2},
        {"0.080", ',', 2}, {".5", '.', 1},      {"5.", '.', 1},      {"0.0025", '.', 2},
        {"abc", '.', {}},  {"", '.', {}},       {"1.2.3", '.', {}},  {"1e", '.', {}},
        {"12 g", '.', {}}, {"-", '.', {}},      {"1,5", '.', {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(significantFiguresOf(c.text, c.separator), c.figures) << c.text;
}

struct FormatCase {
    double value;
    int figures;
    char separator;
    const char* text;
};

TEST(SignificantFigures, FormatsHalfAwayFromZeroWithTrailingZeros)
{
    const FormatCase cases[] = {
        {0.08, 2, '.', "0.080"},
        {0.08, 2, ',', "0,080"},
        {14.04, 2, '.', "14"},  // 25 g CaCO3 gives 14 g CaO
        {1234, 2, '.', "1200"},
        {2.675, 3, '.', "2.68"},  // binary 2.67499..., rounded on its decimal form
        {0.125, 2, '.', "0.13"},
        {-0.0805, 2, '.', "-0.081"},
        {9.99, 2, '.', "10"},
        {99.96, 3, '.', "100"},
        {100.09, 3, '.', "100"},
        {159.6, 4, '.', "159.6"},
        {0.0, 3, '.', "0.00"},
        {1.2e-7, 2, '.', "1.2 × 10⁻⁷"},
        {1.0e-7, 2, '.', "1.0 × 10⁻⁷"},
        {1.5e6, 2, '.', "1.5 × 10⁶"},
        {0.00012, 2, '.', "0.00012"},
        {999999, 2, '.', "1.0 × 10⁶"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSignificant(c.value, c.figures, c.separator), c.text)
            << c.value << " to " << c.figures;
}

TEST(SignificantFigures, StandardFormWhateverTheSize)
{
    const struct {
        double value;
        int figures;
        char separator;
        const char* text;
    } cases[] = {
        {500000, 1, '.', "5 × 10⁵"},      {1e6, 2, '.', "1.0 × 10⁶"},  {0.5, 2, ',', "5,0 × 10⁻¹"},
        {-2.5e-7, 2, '.', "-2.5 × 10⁻⁷"}, {9.96, 2, '.', "1.0 × 10¹"}, {0, 3, '.', "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatStandardForm(c.value, c.figures, c.separator), c.text) << c.value;
}

TEST(SignificantFigures, RoundsHalvesUpOnTheDecimalForm)
{
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {35.45, 1, 35.5}, {63.546, 1, 63.5}, {1.05, 1, 1.1},    {2.5, 0, 3.0},     {-2.5, 0, -3.0},
        {0.05, 1, 0.1},   {0.04, 1, 0.0},    {12.011, 0, 12.0}, {14.007, 0, 14.0}, {9.96, 1, 10.0},
        {32.06, 0, 32.0}, {1.008, 1, 1.0},   {39.098, 0, 39.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfUp(c.value, c.decimals), c.rounded)
            << c.value << " to " << c.decimals;
}

}  // namespace
}  // namespace titrava
