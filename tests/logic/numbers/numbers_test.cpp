#include <logic/numbers/numbers.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace titrava {
namespace {

enum class Read { Number, Overflow, Text };

struct InputCase {
    std::string text;
    char separator;  // the region's decimal separator
    Read read;
    double value;
};

TEST(readInputNumber, TableOfCases)
{
    constexpr auto N = Read::Number, O = Read::Overflow, T = Read::Text;
    const std::string many9(400, '9');
    const std::string tinyThenBig = "0." + std::string(399, '0') + "1e400";
    const InputCase cases[] = {
        // Empty and blank fields read 0; blanks, tabs and line feeds vanish anywhere.
        {"", '.', N, 0},
        {" \t\n", ',', N, 0},
        {" \t\n-3.5", '.', N, -3.5},
        {"1\n2\t3 4", '.', N, 1234},
        {"1 000", '.', N, 1000},
        {"1 000,5", ',', N, 1000.5},
        {"58.44 ", '.', N, 58.44},
        // The point in every region, and the region's own separator.
        {"0.1", '.', N, 0.1},
        {"0.1", ',', N, 0.1},
        {"0,1", ',', N, 0.1},
        {"58,44277", ',', N, 58.44277},
        {",5", ',', N, 0.5},
        {"-,5", ',', N, -0.5},
        {"1,", ',', N, 1},
        {"+2", '.', N, 2},
        {".5", '.', N, 0.5},
        {"1.", '.', N, 1},
        // Anything after the number, or no number at all, is text.
        {"abc", '.', T, 0},
        {"12abc", '.', T, 0},
        {"1,5", '.', T, 0},
        {"0,1", '.', T, 0},
        {"1.2,3", ',', T, 0},
        {"1,2.3", ',', T, 0},
        {"1.2.3", '.', T, 0},
        {"1-2", '.', T, 0},
        {".", '.', T, 0},
        {",", ',', T, 0},
        {"-", '.', T, 0},
        {"--1", '.', T, 0},
        {"1e", '.', T, 0},
        {"1e+", '.', T, 0},
        {"1ex", '.', T, 0},
        {"1 kg", '.', T, 0},
        // Exponents with E or D.
        {"1e3", '.', N, 1000},
        {"1E+3", ',', N, 1000},
        {"2.5e-2", '.', N, 0.025},
        {"2,5e-2", ',', N, 0.025},
        {"1D3", '.', N, 1000},
        {"1d-1", '.', N, 0.1},
        {"1 e 3", '.', N, 1000},
        // Hexadecimal and octal integers.
        {"&H1F", '.', N, 31},
        {"&hff", ',', N, 255},
        {"& H 10", '.', N, 16},
        {"&HFFFF", '.', N, 65535},
        {"&O17", '.', N, 15},
        {"&o78", '.', T, 0},
        {"&O8", '.', T, 0},
        {"&H", '.', T, 0},
        {"&HG", '.', T, 0},
        {"&X1", '.', T, 0},
        {"-&H10", '.', T, 0},
        // The double range.
        {"1e39", '.', N, 1e39},
        {"1.7976931348623157e308", '.', N, DBL_MAX},
        {"1e-400", '.', N, 0},
        {tinyThenBig, '.', N, 1},
        {"2e308", '.', O, 0},
        {"-1e309", ',', O, 0},
        {"1e99999999999999999999", '.', O, 0},
        {many9, '.', O, 0},
        {"&H" + std::string(300, 'F'), '.', O, 0},
        {"2e308x", '.', T, 0},
    };
    for (const auto& c : cases) {
        const Result<double> n = readInputNumber(c.text, c.separator);
        const std::string where = '"' + c.text + "\" with '" + c.separator + "'";
        if (c.read == N) {
            ASSERT_TRUE(n.ok()) << where << ": " << n.failure().message;
            EXPECT_DOUBLE_EQ(*n, c.value) << where;
        } else {
            ASSERT_FALSE(n.ok()) << where;
            EXPECT_EQ(n.failure().message, c.read == O ? kBeyondRange : kNotANumber) << where;
        }
    }
}

struct CellCase {
    std::string text;
    std::optional<float> value;
};

TEST(readCellNumber, TableOfCases)
{
    const CellCase cases[] = {
        {"", std::nullopt},     {"abc", std::nullopt},   {".", std::nullopt}, {"-", std::nullopt},
        {" - 1", std::nullopt}, {"n/a 3", std::nullopt}, {"  3.5 K", 3.5f},   {"\t7", 7.0f},
        {"-12", -12.0f},        {"+.5", 0.5f},           {"1.2.3", 1.2f},     {"1,5", 1.0f},
        {"1 000", 1.0f},        {"1e3", 1000.0f},        {"2.5E-1x", 0.25f},  {"1D3", 1.0f},
        {"1e39", std::nullopt}, {"-1e39", std::nullopt}, {"1e-50", 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readCellNumber(c.text), c.value) << '"' << c.text << '"';
}

struct RegionalCase {
    std::string text;
    char separator;
    std::optional<double> value;
};

TEST(readRegionalNumber, TableOfCases)
{
    const RegionalCase cases[] = {
        {"", '.', 0.0},
        {"1.00794", '.', 1.00794},
        {"1,00794", ',', 1.00794},
        {"1.00794", ',', std::nullopt},
        {"1,00794", '.', std::nullopt},
        {" 12 ", '.', 12.0},
        {"-1.5e2", '.', -150.0},
        {"1.", '.', 1.0},
        {",5", ',', 0.5},
        {" ", '.', std::nullopt},
        {"abc", '.', std::nullopt},
        {"12abc", '.', std::nullopt},
        {"1 000", '.', std::nullopt},
        {"1e400", '.', std::nullopt},
        {"(227)", '.', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readRegionalNumber(c.text, c.separator), c.value)
            << '"' << c.text << "\" with '" << c.separator << "'";
}

// A data file's number shown in the region's form; what is not one plain decimal number stays.
TEST(regionalText, TableOfCases)
{
    const struct {
        std::string stored;
        char separator;
        std::string shown;
    } cases[] = {
        {"7.874", ',', "7,874"}, {"-38.83", ',', "-38,83"},
        {"1811", ',', "1811"},   {"7.874", '.', "7.874"},
        {"", ',', ""},           {"(227)", ',', "(227)"},
        {"1.5e2", ',', "1.5e2"}, {"1.2.3", ',', "1.2.3"},
        {".5", ',', ".5"},       {"Iron", ',', "Iron"},
        {"2.", ',', "2."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regionalText(c.stored, c.separator), c.shown)
            << '"' << c.stored << "\" with '" << c.separator << "'";
}

struct SingleCase {
    float value;
    char separator;
    std::string text;
};

TEST(formatSingle, TableOfCases)
{
    const SingleCase cases[] = {
        {0.0f, '.', "0"},
        {-0.0f, '.', "0"},
        {1.00794f, '.', "1.00794"},
        {0.1f, '.', "0.1"},
        {-0.5f, '.', "-0.5"},
        {58.44f, '.', "58.44"},
        {58.44f, ',', "58,44"},
        {100.0f, '.', "100"},
        {1234567.0f, '.', "1234567"},
        {9999999.0f, '.', "9999999"},
        {1e7f, '.', "1E+07"},
        {12345678.0f, '.', "1.234568E+07"},
        {12345678.0f, ',', "1,234568E+07"},
        {99999999.0f, '.', "1E+08"},
        {1.9999999f, '.', "2"},
        {0.99999994f, '.', "0.9999999"},
        {1.2345678f, '.', "1.234568"},
        {0.0001f, '.', "0.0001"},
        {0.000123456f, '.', "0.000123456"},
        {0.00001f, '.', "1E-05"},
        {-1.5e-5f, '.', "-1.5E-05"},
        {FLT_MAX, '.', "3.402823E+38"},
        {1e-45f, '.', "1.401298E-45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSingle(c.value, c.separator), c.text) << c.value;
}

struct DoubleCase {
    double value;
    std::string text;
};

TEST(formatDouble, TableOfCases)
{
    const DoubleCase cases[] = {
        {0.0, "0"},
        {18.01528, "18.01528"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {1e100, "1E+100"},
        {-1e-300, "-1E-300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDouble(c.value), c.text) << c.value;
    EXPECT_EQ(formatDouble(2.5, ','), "2,5");
}

TEST(NumberTexts, SingleTextReadsBackToTheSameSingle)
{
    for (const float v : {1.00794f, 58.44277f, 3.402823e38f, 1.234568e-20f, -7.5e6f}) {
        const auto back = readRegionalNumber(formatSingle(v), '.');
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_NEAR(static_cast<float>(*back), v, std::abs(v) * 1e-6f) << v;
    }
}

}  // namespace
}  // namespace titrava
