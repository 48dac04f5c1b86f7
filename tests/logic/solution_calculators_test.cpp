#include <titrava/logic/solution_calculators.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

struct CalcCase {
    const char* what;
    std::string molarMass, amount, volume;  // amount: concentration or mass of compound
    char separator;
    CalcOutcome outcome;
    std::string text;
};

constexpr auto Done = CalcOutcome::Done;
constexpr auto Overflow = CalcOutcome::Overflow;
constexpr auto Dropped = CalcOutcome::Dropped;

void check(const CalcCase& c, const CalcResult& r)
{
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
}

TEST(MassNeeded, TableOfCases)
{
    const CalcCase cases[] = {
        {"sodium chloride", "58.44", "0.1", "250", '.', Done, "1.461g"},
        {"regional separator in the result", "58.44", "0.1", "250", ',', Done, "1,461g"},
        {"total written with a comma reads up to it", "58,44", "0.1", "250", ',', Done, "1,45g"},
        {"all fields empty", "", "", "", '.', Done, "0g"},
        {"text after the number", "12abc", "1", "1000", '.', Done, "12g"},
        {"comma stops the number", "1,5", "1", "1000", '.', Done, "1g"},
        {"blanks are skipped", "1 000", "1", "1", '.', Done, "1g"},
        {"hexadecimal", "&H10", "1", "1000", '.', Done, "16g"},
        {"negative inputs are used as read", "-58.44", "0.1", "250", '.', Done, "-1.461g"},
        {"large result in exponent form", "1e6", "1e6", "1000", '.', Done, "1E+12g"},
        {"input beyond single", "1e39", "1", "1", '.', Overflow, ""},
        {"input beyond double", "1", "1e400", "1", '.', Overflow, ""},
        {"result beyond single", "1e30", "1e30", "1000", '.', Overflow, ""},
    };
    for (const auto& c : cases)
        check(c, ComputeMassNeeded(c.molarMass, c.amount, c.volume, c.separator));
}

TEST(Concentration, TableOfCases)
{
    const CalcCase cases[] = {
        {"sodium chloride", "58.44", "5.844", "1000", '.', Done, "0.1"},
        {"empty mass", "58.44", "", "1000", '.', Done, "0"},
        {"small result in exponent form", "1000", "0.001", "1000", '.', Done, "1E-06"},
        {"all fields empty: 0/0", "", "", "", '.', Overflow, ""},
        {"text in every field: 0/0", "abc", "x", "y", '.', Overflow, ""},
        {"mass but no volume", "58.44", "5", "", '.', Dropped, ""},
        {"mass but no molar mass", "", "5", "1000", '.', Dropped, ""},
        {"input beyond single", "58.44", "1e39", "1000", '.', Overflow, ""},
        {"result beyond single", "1e-30", "1e30", "1e-10", '.', Overflow, ""},
    };
    for (const auto& c : cases)
        check(c, ComputeConcentration(c.molarMass, c.amount, c.volume, c.separator));
}

}  // namespace
}  // namespace titrava
