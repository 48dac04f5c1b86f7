#include "table_fixture.h"
#include <logic/formula/molar_mass.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

constexpr int H = 1, C = 6, O = 8, Na = 11, Cl = 17, Cu = 29, S = 16;

Module1 tableWithMasses(char separator = '.')
{
    Module1 m;
    auto put = [&](int n, std::string name, std::string mass) {
        m.ElementTable.set(1, n, std::move(name));
        for (auto& c : mass)
            if (c == '.')
                c = separator;
        m.ElementTable.set(0, n, std::move(mass));
    };
    put(H, "Hydrogen", "1.00794");
    put(C, "Carbon", "12.0107");
    put(O, "Oxygen", "15.9994");
    put(Na, "Sodium", "22.98977");
    put(S, "Sulfur", "32.065");
    put(Cl, "Chlorine", "35.453");
    put(Cu, "Copper", "63.546");
    m.ElementTable.set(1, 43, "Technetium");  // no mass: the cell holds nothing
    m.ElementTable.set(1, 87, "Francium");
    m.ElementTable.set(0, 87, "(223)");
    headRecords(m, {kMassHeading, kNameHeading});
    return m;
}

struct SumCase {
    const char* formula;
    std::vector<int> clicks;  // element numbers; 0 is the water button
    std::string total;
    std::string lastSelected;
};

TEST(MolarMass, SumsOfClicks)
{
    const SumCase cases[] = {
        {"H", {H}, "1.00794", "1.00794"},
        {"NaCl", {Na, Cl}, "58.44277", "35.453"},
        {"CO2", {C, O, O}, "44.0095", "15.9994"},
        {"H2O by elements", {H, H, O}, "18.01528", "15.9994"},
        {"H2O by button", {0}, "18.01528", "18.01528"},
        {"CuSO4.5H2O", {Cu, S, O, O, O, O, 0, 0, 0, 0, 0}, "249.685", "18.01528"},
    };
    for (const auto& c : cases) {
        Module1 m = tableWithMasses();
        Result<MolarMassDisplay> d = MolarMassDisplay{};
        for (const int n : c.clicks)
            d = n == 0 ? addWaterMass(m, '.') : addElementMass(m, n, '.');
        ASSERT_TRUE(d.ok()) << c.formula << ": " << d.failure().message;
        EXPECT_EQ(d->total, c.total) << c.formula;
        EXPECT_EQ(d->selected, c.lastSelected) << c.formula;
    }
}

TEST(MolarMass, WaterButtonEqualsTwoHydrogensAndOneOxygen)
{
    Module1 byElements = tableWithMasses();
    for (const int n : {H, H, O})
        (void)addElementMass(byElements, n, '.');
    Module1 byButton = tableWithMasses();
    (void)addWaterMass(byButton, '.');
    EXPECT_FLOAT_EQ(byElements.MolarMassTotal, byButton.MolarMassTotal);
}

TEST(MolarMass, TotalIsRoundedToSingleAfterEveryAddition)
{
    Module1 m;
    m.ElementTable.set(0, 1, "16777216");  // 2^24: the next whole number is not a single
    m.ElementTable.set(0, 2, "1");
    headRecords(m, {kMassHeading});
    (void)addElementMass(m, 1, '.');
    (void)addElementMass(m, 2, '.');
    const auto d = addElementMass(m, 2, '.');
    EXPECT_EQ(m.MolarMassTotal, 16777216.0f) << "each +1 rounds back, a double sum would not";
    EXPECT_EQ(d->total, "1.677722E+07");
}

TEST(MolarMass, RegionalSeparator)
{
    Module1 m = tableWithMasses(',');
    auto d = addElementMass(m, Na, ',');
    ASSERT_TRUE(d.ok()) << d.failure().message;
    d = addElementMass(m, Cl, ',');
    EXPECT_EQ(d->selected, "35,453");
    EXPECT_EQ(d->total, "58,44277");
    d = addWaterMass(m, ',');
    EXPECT_EQ(d->selected, "18,01528");
}

TEST(MolarMass, PointWrittenMassesAlsoReadInACommaRegion)
{
    Module1 m = tableWithMasses();  // the data file writes the point whatever the region
    auto d = addElementMass(m, Na, ',');
    ASSERT_TRUE(d.ok()) << d.failure().message;
    d = addElementMass(m, Cl, ',');
    EXPECT_EQ(d->selected, "35,453") << "the stored text in the region's form, like the total";
    EXPECT_EQ(d->total, "58,44277") << "the total is written the regional way";
}

TEST(MolarMass, NonNumericMassIsRefusedAndTotalKept)
{
    Module1 m = tableWithMasses();
    (void)addElementMass(m, Na, '.');
    const float before = m.MolarMassTotal;

    auto d = addElementMass(m, 87, '.');
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(d.failure().message,
              "The atomic mass of Francium (element 87) is not a number: \"(223)\". The total "
              "stays as it was.");
    EXPECT_EQ(m.MolarMassTotal, before);

    Module1 commaTable = tableWithMasses(',');
    d = addElementMass(commaTable, Na, '.');
    EXPECT_NE(d.failure().message.find("Sodium (element 11)"), std::string::npos)
        << "a comma where the region expects a point is not a number: " << d.failure().message;

    m.ElementTable.set(0, H, "one");
    m.ElementTable.set(1, H, "");
    d = addWaterMass(m, '.');
    EXPECT_EQ(d.failure().message,
              "The atomic mass of element 1 is not a number: \"one\". The total stays "
              "as it was.");
    EXPECT_EQ(m.MolarMassTotal, before);
}

TEST(MolarMass, ElementWithoutMassIsRefusedAndAddsNothing)
{
    Module1 m = tableWithMasses();
    (void)addElementMass(m, Na, '.');
    auto d = addElementMass(m, 43, '.');
    EXPECT_EQ(d.failure().message,
              "The element data hold no atomic mass for Technetium (element 43). The "
              "total stays as it was.");
    EXPECT_EQ(m.MolarMassTotal, 22.98977f);

    m.ElementTable.set(0, O, "");  // water needs oxygen
    d = addWaterMass(m, '.');
    EXPECT_EQ(d.failure().message,
              "The element data hold no atomic mass for Oxygen (element 8). The total "
              "stays as it was.");
    EXPECT_EQ(m.MolarMassTotal, 22.98977f);
}

TEST(MolarMass, TotalBeyondSingleRangeIsRefused)
{
    Module1 m;
    m.ElementTable.set(0, 1, "3e38");
    headRecords(m, {kMassHeading});
    EXPECT_TRUE(addElementMass(m, 1, '.').ok());
    const auto d = addElementMass(m, 1, '.');
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(m.MolarMassTotal, 3e38f);
}

TEST(MolarMass, ClearStartsOver)
{
    Module1 m = tableWithMasses();
    (void)addElementMass(m, Cl, '.');
    const auto cleared = clearMolarMass(m);
    EXPECT_EQ(cleared.selected, "0");
    EXPECT_EQ(cleared.total, "0");
    EXPECT_EQ(m.MolarMassTotal, 0.0f);
    EXPECT_EQ(addElementMass(m, H, '.')->total, "1.00794");
}

}  // namespace
}  // namespace titrava
