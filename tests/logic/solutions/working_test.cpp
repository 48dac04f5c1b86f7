#include <logic/solutions/solution_calculators.h>
#include <logic/solutions/working.h>
#include <logic/solutions/working_history.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

TEST(Working, VolumeInCubicDecimetresKeepsTheDigitsAsRead)
{
    const struct {
        float ml;
        char separator;
        std::string dm3;
    } cases[] = {
        {250.0f, '.', "0.250"},
        {1000.0f, '.', "1.000"},
        {2500.0f, ',', "2,500"},
        {25.5f, '.', "0.0255"},
        {25.5f, ',', "0,0255"},
        {0.5f, '.', "0.0005"},
        {1234567.0f, '.', "1234.567"},
        {-250.0f, '.', "-0.250"},
        {0.0f, '.', "0"},
        {1e7f, '.', "1E+04"},
        {1.5e-5f, '.', "1.5E-08"},
        {12345678.0f, ',', "1,234568E+04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cubicDecimetresText(c.ml, c.separator), c.dm3) << c.ml;
}

struct WorkingCase {
    const char* what;
    std::string molarMass, amount, volume;
    char separator;
    std::vector<std::string> lines;
};

TEST(Working, MassNeededShowsTheNumbersAsRead)
{
    const WorkingCase cases[] = {
        {"sodium chloride",
         "58.44",
         "0.1",
         "250",
         '.',
         {"m = c × V × M = 0.1 mol dm⁻³ × 0.250 dm³ × 58.44 g mol⁻¹ = 1.461 g"}},
        {"regional separator",
         "58.44",
         "0.1",
         "250",
         ',',
         {"m = c × V × M = 0,1 mol dm⁻³ × 0,250 dm³ × 58,44 g mol⁻¹ = 1,461 g"}},
        {"blanks inside a number are skipped",
         "1 2",
         "1",
         "1000",
         '.',
         {"m = c × V × M = 1 mol dm⁻³ × 1.000 dm³ × 12 g mol⁻¹ = 12 g"}},
        {"empty fields read 0",
         "",
         "",
         "",
         '.',
         {"m = c × V × M = 0 mol dm⁻³ × 0 dm³ × 0 g mol⁻¹ = 0 g"}},
    };
    for (const auto& c : cases) {
        const auto r = computeMassNeeded(c.molarMass, c.amount, c.volume, c.separator);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r->working.calculator, Calculator::MassNeeded) << c.what;
        EXPECT_EQ(r->working.lines, c.lines) << c.what;
    }
}

TEST(Working, ConcentrationGoesThroughTheAmount)
{
    const WorkingCase cases[] = {
        {"tenth molar",
         "58.44",
         "5.844",
         "1000",
         '.',
         {"n = m ÷ M = 5.844 g ÷ 58.44 g mol⁻¹ = 0.1 mol",
          "c = n ÷ V = 0.1 mol ÷ 1.000 dm³ = 0.1 mol dm⁻³"}},
        {"regional separator",
         "40",
         "2",
         "250",
         ',',
         {"n = m ÷ M = 2 g ÷ 40 g mol⁻¹ = 0,05 mol",
          "c = n ÷ V = 0,05 mol ÷ 0,250 dm³ = 0,2 mol dm⁻³"}},
        {"empty mass",
         "58.44",
         "",
         "500",
         '.',
         {"n = m ÷ M = 0 g ÷ 58.44 g mol⁻¹ = 0 mol", "c = n ÷ V = 0 mol ÷ 0.500 dm³ = 0 mol dm⁻³"}},
    };
    for (const auto& c : cases) {
        const auto r = computeConcentration(c.molarMass, c.amount, c.volume, c.separator);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r->working.calculator, Calculator::Concentration) << c.what;
        EXPECT_EQ(r->working.lines, c.lines) << c.what;
        EXPECT_EQ(r->working.text(), c.lines[0] + "\n" + c.lines[1]) << c.what;
    }
}

TEST(WorkingHistory, KeepsOnlyFinishedCalculationsNewestFirst)
{
    WorkingHistory history;
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(history.last(), nullptr);
    EXPECT_EQ(history.text(), "");

    EXPECT_TRUE(history.record(computeMassNeeded("58.44", "0.1", "250", '.')));
    EXPECT_FALSE(history.record(computeConcentration("", "", "", '.')));        // Oops!
    EXPECT_FALSE(history.record(computeConcentration("58.44", "1", "", '.')));  // dropped
    EXPECT_FALSE(history.record(computeMassNeeded("1e39", "1", "1", '.')));     // Oops!
    EXPECT_TRUE(history.record(computeConcentration("58.44", "5.844", "1000", '.')));

    ASSERT_EQ(history.size(), 2u);
    ASSERT_NE(history.last(), nullptr);
    EXPECT_EQ(history.last()->calculator, Calculator::Concentration);
    const auto entries = history.entries();
    EXPECT_EQ(entries[0].calculator, Calculator::Concentration);
    EXPECT_EQ(entries[1].calculator, Calculator::MassNeeded);
    EXPECT_EQ(history.text(),
              "Concentration\n"
              "n = m ÷ M = 5.844 g ÷ 58.44 g mol⁻¹ = 0.1 mol\n"
              "c = n ÷ V = 0.1 mol ÷ 1.000 dm³ = 0.1 mol dm⁻³\n"
              "\n"
              "Mass of compound needed\n"
              "m = c × V × M = 0.1 mol dm⁻³ × 0.250 dm³ × 58.44 g mol⁻¹ = 1.461 g\n");
}

TEST(WorkingHistory, ACalculationStillBeingBuiltKeepsOnlyItsLatestWorking)
{
    const auto working = [](Calculator calculator, std::string line) {
        return Working{calculator, line.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{std::move(line)}};
    };
    WorkingHistory history;
    history.revise(working(Calculator::FormulaMass, "M(Na) = 22.990 g mol⁻¹"));
    history.revise(working(Calculator::FormulaMass, "M(NaCl) = 58.44 g mol⁻¹"));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.last()->lines[0], "M(NaCl) = 58.44 g mol⁻¹");

    // Another calculation in between: the next formula is a working of its own.
    EXPECT_TRUE(history.record(computeMassNeeded("58.44", "0.1", "250", '.')));
    history.revise(working(Calculator::FormulaMass, "M(KCl) = 74.55 g mol⁻¹"));
    history.revise(working(Calculator::MolarMassTotal, "M(Cu) = 63.546 g mol⁻¹"));
    ASSERT_EQ(history.size(), 4u);

    // Emptied (the total cleared): taken back, and only the same calculator's.
    history.revise(working(Calculator::MolarMassTotal, ""));
    history.revise(working(Calculator::MolarMassTotal, ""));
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history.text().substr(0, history.text().find('\n', 13)),
              "Formula mass\nM(KCl) = 74.55 g mol⁻¹");
    EXPECT_EQ(history.entries()[1].calculator, Calculator::MassNeeded);
    EXPECT_EQ(history.entries()[2].lines[0], "M(NaCl) = 58.44 g mol⁻¹");
}

}  // namespace
}  // namespace titrava
