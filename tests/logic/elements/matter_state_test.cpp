// The state of matter from melting and boiling points, and the temperature as typed.
#include <logic/elements/matter_state.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace titrava {
namespace {

TEST(MatterState, SolidLiquidGasOrUnknownFromThePoints)
{
    constexpr auto none = std::nullopt;
    const struct {
        std::optional<double> melting, boiling;
        double kelvin;
        MatterState state;
    } cases[] = {
        {1811, 3134, 298.15, MatterState::Solid},
        {1811, 3134, 1811, MatterState::Liquid},  // at the melting point it has begun to melt
        {1811, 3134, 3133.9, MatterState::Liquid},
        {1811, 3134, 3134, MatterState::Gas},
        {1090, 887, 886, MatterState::Solid},  // arsenic sublimes: no liquid at 1 atm
        {1090, 887, 1000, MatterState::Gas},
        {575, none, 300, MatterState::Solid},  // astatine: no boiling point
        {575, none, 600, MatterState::Unknown},
        {none, 4.22, 5, MatterState::Gas},
        {none, 4.22, 3, MatterState::Unknown},
        {none, none, 298.15, MatterState::Unknown},
        {0.95, 4.22, 0, MatterState::Solid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stateAt(c.melting, c.boiling, c.kelvin), c.state)
            << c.melting.value_or(-1) << " " << c.boiling.value_or(-1) << " at " << c.kelvin;
}

TEST(MatterState, ReadsTemperaturesFromZeroToTheTop)
{
    const struct {
        std::string text;
        char separator;
        std::optional<double> kelvin;
    } cases[] = {{"298.15", '.', 298.15},       {" 303 ", '.', 303},     {"0", '.', 0},
                 {"6000", '.', 6000},           {"273,15", ',', 273.15}, {"-1", '.', std::nullopt},
                 {"6000.5", '.', std::nullopt}, {"", '.', std::nullopt}, {"hot", '.', std::nullopt},
                 {"300K", '.', std::nullopt}};
    for (const auto& c : cases) {
        const Result<double> read = readKelvin(c.text, c.separator);
        ASSERT_EQ(read.ok(), c.kelvin.has_value()) << c.text;
        if (c.kelvin)
            EXPECT_DOUBLE_EQ(*read, *c.kelvin);
        else
            EXPECT_FALSE(read.failure().message.empty());
    }
    EXPECT_EQ(readKelvin("-40", '.').failure().message,
              "A temperature must lie between 0 and 6000 K, not -40 K.");
    EXPECT_EQ(readKelvin("warm", '.').failure().message,
              "\"warm\" is not a temperature in kelvin.");
}

}  // namespace
}  // namespace titrava
