#include <logic/numbers/result_rounding.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace titrava {
namespace {

constexpr ResultRounding kLeastPrecise{ResultRounding::Rule::LeastPreciseDatum, 0};

ResultRounding decimals(int places)
{
    return {ResultRounding::Rule::FixedDecimals, places};
}

TEST(ResultRounding, TheLeastPreciseDatumSetsTheFigures)
{
    // Worked examples of GCSE revision guides and general chemistry texts.
    const struct {
        double value;
        std::vector<std::string_view> data;
        char separator;
        const char* text;
    } cases[] = {
        // 20.0 cm³ of 0.10 mol/dm³ HCl neutralises 25.0 cm³ of NaOH: 0.080 mol/dm³.
        {20.0 * 0.10 / 25.0, {"20.0", "0.10", "25.0"}, '.', "0.080"},
        // 24.5 cm³ of HCl neutralises 25.0 cm³ of 0.100 mol/dm³ NaOH: 0.102 mol/dm³.
        {25.0 * 0.100 / 24.5, {"24.5", "25.0", "0.100"}, '.', "0.102"},
        // 5.0 g CaCO3 with excess acid, 24 dm³ mol⁻¹: 1.2 dm³ of CO2.
        {5.0 / 100.09 * 24.0, {"5.0", "24.0"}, '.', "1.2"},
        {5.0 / 100.09 * 24.0, {"5,0", "24,0"}, ',', "1,2"},
        // Texts that are no number (a unit, an empty field) are passed over.
        {25.0 * 0.100 / 24.5, {"24.5 cm³", "", "25.0", "0.100"}, '.', "0.102"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeResult(c.value, kLeastPrecise, c.data, c.separator), c.text) << c.text;
    // With no number to count, the value's own default text.
    EXPECT_EQ(writeResult(0.1020408163265306, kLeastPrecise, {}, '.'), "0.102040816326531");
    EXPECT_EQ(writeResult(0.5, kLeastPrecise, {"n/a"}, ','), "0,5");
}

TEST(ResultRounding, FixedDecimalsRoundHalvesUpAsWritten)
{
    const struct {
        double value;
        int places;
        char separator;
        const char* text;
    } cases[] = {
        {2.675, 2, '.', "2.68"},  // binary 2.67499...
        {1.15, 1, '.', "1.2"},     {0.1, 2, '.', "0.10"},  {23.45, 1, ',', "23,5"},
        {-0.125, 2, '.', "-0.13"}, {249.5, 0, '.', "250"}, {0.004, 2, '.', "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeResult(c.value, decimals(c.places), {"1", "2.000"}, c.separator), c.text)
            << c.value << " to " << c.places;
}

}  // namespace
}  // namespace titrava
