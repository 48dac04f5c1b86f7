// The typed face over the element table: records found by heading wherever they stand, the
// one lookup by heading, and the one rule for reading an atomic mass.
#include <logic/classic/plot_request.h>
#include <logic/classic/plot_series.h>
#include <logic/elements/element_loader.h>
#include <logic/elements/element_table.h>
#include <logic/formula/formula_mass.h>
#include <logic/formula/molar_mass.h>
#include <logic/numbers/numbers.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

struct Record {
    std::string heading;
    std::vector<std::string> values;  // elements 1, 2, ...
};

Module1 loaded(const std::vector<Record>& records)
{
    std::string file;
    for (const auto& r : records) {
        file += "}\r\n" + r.heading + "\r\n";
        for (const auto& v : r.values)
            file += v + "\r\n";
    }
    Module1 m;
    (void)loadElementTable(file, m, nullptr);
    return m;
}

// The records in an order no fixed record number could follow, with a new property and a
// record of words before "Group".
const std::vector<Record> kShuffled = {
    {"Name", {"Hydrogen", "Helium", "Lithium"}},
    {"Symbol", {"H", "He", "Li"}},
    {"Atomic mass", {"1.008", "4.0026", "6.94"}},
    {"Melting point /K", {"14.01", "0.95", "453.69"}},
    {"Hardness /Mohs", {"", "", "0.6"}},
    {"Category", {"Nonmetal", "Noble gas", "Alkali metal"}},
    {"Group", {"1", "18", "1"}},
};

TEST(ElementRecords, FoundByTheirHeadingsWhereverTheyStand)
{
    const Module1 m = loaded(kShuffled);
    EXPECT_EQ(m.Records.name, 0);
    EXPECT_EQ(m.Records.symbol, 1);
    EXPECT_EQ(m.Records.mass, 2);
    EXPECT_EQ(m.Records.group, 6);
    EXPECT_EQ(elementName(m, 3), "Lithium");
    EXPECT_EQ(atomicMassText(m, 2), "4.0026");
    EXPECT_EQ(groupOf(m, 2), 18);
    // The grid lists every record but the masses and names, the words included; only
    // properties of numbers are offered for plotting.
    EXPECT_EQ(m.Records.listed, (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(plottedHeadings(m), (std::vector<std::string>{"Melting point /K", "Hardness /Mohs"}));
}

TEST(ElementRecords, ATableWithoutAHeadingHasNoSuchRecord)
{
    const Module1 m = loaded({{"Masses", {"1.008"}}, {"Name", {"Hydrogen"}}});
    EXPECT_FALSE(m.Records.mass.has_value());
    EXPECT_EQ(atomicMassText(m, 1), "");
    EXPECT_EQ(groupOf(m, 1), 0) << "no group record: every element in group 0";
    EXPECT_EQ(m.Records.listed, (std::vector<int>{0}));
}

// Asked for "Group", the window's Plot! and the command line once found different records.
TEST(recordOf, OneLookupForTheWindowAndTheCommandLine)
{
    const Module1 m = loaded(kShuffled);
    const struct {
        const char* heading;
        std::optional<int> record;
    } cases[] = {{"Group", 6},  {"Hardness /Mohs", 4}, {"Atomic mass", 2},
                 {"group", {}}, {"Hardness", {}},      {"", {}},
                 {"Group ", {}}};
    for (const auto& c : cases) {
        const Result<int> found = recordOf(m, c.heading);
        ASSERT_EQ(found.ok(), c.record.has_value()) << '"' << c.heading << '"';
        if (found)
            EXPECT_EQ(*found, *c.record) << c.heading;
        else
            EXPECT_EQ(found.failure().message,
                      "no property has the heading \"" + std::string(c.heading) + "\"");
        EXPECT_EQ(recordToPlot(m, c.heading), c.record.value_or(*m.Records.mass)) << c.heading;
    }
    const Module1 twice = loaded({{"Density", {"1"}}, {"Name", {}}, {"Density", {"2"}}});
    EXPECT_EQ(*recordOf(twice, "Density"), 2) << "the later of two equal headings";
}

TEST(holdsNumbers, WordsAreNotPlotted)
{
    const Module1 m = loaded({{"Empty", {}},
                              {"Gaps", {"", "n/a", "12"}},
                              {"Words", {"Nonmetal", "", "Alkali metal"}},
                              {"Unit first", {"K 14"}}});
    const bool expected[] = {true, true, false, false};
    for (int record = 0; record < 4; ++record)
        EXPECT_EQ(holdsNumbers(m, record), expected[record]) << headingOf(m, record);
}

// A complete table whose hydrogen mass is `hydrogen`.
Module1 completeTable(const std::string& hydrogen)
{
    Record masses{"Atomic mass", {}}, names{"Name", {}}, symbols{"Symbol", {}}, groups{"Group", {}};
    for (int n = 1; n <= kElementCount; ++n) {
        masses.values.push_back(n == 1 ? hydrogen : std::to_string(2 * n) + ".5");
        names.values.push_back("Element" + std::to_string(n));
        symbols.values.push_back("E" + std::to_string(n));
        groups.values.push_back(std::to_string(1 + n % 18));
    }
    return loaded({masses, names, symbols, groups});
}

// The load-time check once took "1,008" in any region while the calculators refused it in a
// point region: a table could pass and then fail in use. All now read masses alike.
TEST(AtomicMass, TheCheckPassesExactlyWhatTheCalculatorsUse)
{
    const struct {
        const char* hydrogen;
        char separator;
        bool mass;
    } cases[] = {
        {"1.008", '.', true},  {"1.008", ',', true},   {"1,008", ',', true},
        {"1,008", '.', false}, {" 1.008 ", '.', true}, {"1.008 u", '.', false},
        {"(1)", ',', false},   {"1 008", ',', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hydrogen) + " with '" + c.separator + "'");
        Module1 m = completeTable(c.hydrogen);
        const auto gaps = checkElementTable(m, c.separator);
        EXPECT_EQ(gaps.empty(), c.mass) << (gaps.empty() ? "" : gaps.front());
        EXPECT_EQ(readAtomicMass(c.hydrogen, c.separator).has_value(), c.mass);
        EXPECT_EQ(addElementMass(m, 1, c.separator).ok(), c.mass);
        EXPECT_EQ(computeFormulaMass(m, "H2", c.separator).ok(), c.mass);
    }
}

}  // namespace
}  // namespace titrava
