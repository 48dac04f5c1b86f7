// The shipped elements.dat, read by the program's own loader: what a pupil and the
// windows rely on.

#include "shipped_files.h"
#include <logic/classic/plot_series.h>
#include <logic/elements/element_loader.h>
#include <logic/numbers/numbers.h>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace titrava {
namespace {

using testing::ReadBytes;
using testing::ShippedFile;

// Element z sits in field z of every record, and field 0 holds the record's heading, so each
// record has 119 fields.
constexpr int kElements = 118;
// Records 0 to 2 are mass, name and symbol, and 3 to 23 are the 21 plottable properties. Category
// and group follow, which makes 26 records.
constexpr int kCategoryRecord = 24;
constexpr int kGroupRecord = 25;
constexpr int kRecords = 26;

// The file is loaded once for the whole suite into static members, so every test reads the same
// table.
class ShippedElementFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The module is created on the heap here and deleted in TearDownTestSuite after the last
        // test. The '.' passed to the loader is the same separator given to readRegionalNumber
        // below.
        module_ = new Module1;
        result_ = loadElementFile(ShippedFile("elements.dat"), *module_, nullptr, '.');
    }
    static void TearDownTestSuite() { delete module_; }

    // Returns a view of the text held by the module's table, so it is only usable while module_
    // lives.
    static std::string_view cell(int record, int field)
    {
        return module_->ElementTable.text(record, field);
    }
    // std::stoi throws if the group cell does not start with a number, so a bad cell ends the test
    // with an exception rather than a failed expectation.
    static int groupOf(int z) { return std::stoi(std::string(cell(kGroupRecord, z))); }

    static Module1* module_;
    static Result<void> result_;
};

Module1* ShippedElementFile::module_ = nullptr;
Result<void> ShippedElementFile::result_;

TEST_F(ShippedElementFile, LoadsWholeWithinTheSizeLimit)
{
    // Stops here with the loader's own message, before RecordCount is read from a module that
    // failed to load.
    ASSERT_TRUE(result_.ok()) << result_.failure().message;
    EXPECT_EQ(module_->RecordCount, kRecords);
    // Older readers count the text with 16-bit integers.
    EXPECT_LT(std::filesystem::file_size(ShippedFile("elements.dat")), 32766u);
}

TEST_F(ShippedElementFile, IsPlainAsciiWithCrLfLinesAndFullRecords)
{
    const std::string bytes = ReadBytes(ShippedFile("elements.dat"));
    int lines = 0;
    // Each byte must be below 128. A lone LF or a lone CR fails at once, so counting CRs counts
    // exactly the complete CR LF lines.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        ASSERT_LT(c, 128u) << "non-ASCII byte at offset " << i;
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone line feed at offset " << i;
        }
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
            // Counted at the CR, whose matching LF has just been checked.
            ++lines;
        }
    }
    // A separator, a heading and one line per element in every record, nothing else.
    EXPECT_EQ(lines, kRecords * (2 + kElements));
    // Without a final CR LF, the last line would carry text the line count never saw.
    EXPECT_TRUE(bytes.ends_with("\r\n"));
}

TEST_F(ShippedElementFile, HeadingsArePresentUniqueAndFoundByThePlot)
{
    const std::array<std::string_view, 21> properties = {"Electronegativity /Pauling",
                                                         "1st ionisation energy /eV",
                                                         "2nd ionisation energy /eV",
                                                         "3rd ionisation energy /eV",
                                                         "Electron affinity /eV",
                                                         "Covalent radius /pm",
                                                         "Van der Waals radius /pm",
                                                         "Melting point /K",
                                                         "Boiling point /K",
                                                         "Liquid range /K",
                                                         "Density /g cm-3",
                                                         "Molar volume /cm3 mol-1",
                                                         "Thermal conductivity /W m-1 K-1",
                                                         "Resistivity /uOhm cm",
                                                         "Thermal expansion /10^-6 K-1",
                                                         "Speed of sound /m s-1",
                                                         "Young's modulus /GPa",
                                                         "Bulk modulus /GPa",
                                                         "Discovery year",
                                                         "Natural isotopes",
                                                         "Outer-shell electrons"};
    // Headings are compared as exact text, so a change in spelling or unit fails here.
    EXPECT_EQ(cell(0, 0), "Atomic mass");
    EXPECT_EQ(cell(1, 0), "Name");
    EXPECT_EQ(cell(2, 0), "Symbol");
    // Property i is expected in record 3 + i. For example, melting point is entry 7 and so record
    // 10.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(cell(3 + i, 0), properties[i]) << "record " << 3 + i;
    EXPECT_EQ(cell(kCategoryRecord, 0), "Category");
    EXPECT_EQ(cell(kGroupRecord, 0), "Group");

    std::set<std::string_view> seen;
    // insert returns false for a heading already seen, and that is reported as a repeat.
    for (int record = 0; record < module_->RecordCount; ++record) {
        EXPECT_TRUE(seen.insert(cell(record, 0)).second) << "repeated: " << cell(record, 0);
        // The property list hands the heading back to the plot, which must find this record.
        EXPECT_EQ(recordToPlot(*module_, cell(record, 0)), record);
    }
}

TEST_F(ShippedElementFile, EveryElementHasNameSymbolMassAndGroup)
{
    for (int z = 1; z <= kElements; ++z) {
        SCOPED_TRACE("element " + std::to_string(z));
        const auto name = cell(1, z);
        const auto symbol = cell(2, z);
        ASSERT_FALSE(name.empty());
        // The cast to unsigned char keeps std::isupper defined for any byte value.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
        // This is an assertion, so symbol[0] below is never read from an empty symbol.
        ASSERT_TRUE(symbol.size() == 1 || symbol.size() == 2) << symbol;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(symbol[0])));
        const auto mass = readRegionalNumber(cell(0, z), '.');
        ASSERT_TRUE(mass.has_value()) << cell(0, z);
        // The bound grows with z. Hydrogen needs more than 0.9, and element 118 needs more than
        // 106.2.
        EXPECT_GT(*mass, 0.9 * z);  // at least as heavy as its protons
        const int group = groupOf(z);
        EXPECT_GE(group, 1);
        EXPECT_LE(group, 18);
    }
}

// Both name and symbol must match the text exactly, with no trimming or case folding.
TEST_F(ShippedElementFile, NamesFollowIupac)
{
    const struct {
        int z;
        std::string_view name, symbol;
    } cases[] = {{13, "Aluminium", "Al"}, {16, "Sulfur", "S"},      {55, "Caesium", "Cs"},
                 {113, "Nihonium", "Nh"}, {115, "Moscovium", "Mc"}, {117, "Tennessine", "Ts"},
                 {118, "Oganesson", "Og"}};
    for (const auto& c : cases) {
        EXPECT_EQ(cell(1, c.z), c.name);
        EXPECT_EQ(cell(2, c.z), c.symbol);
    }
}

// Index 0 is never a valid group and must stay at zero.
TEST_F(ShippedElementFile, GroupsMatchTheEighteenColumnTable)
{
    // Members per group; lanthanides and actinides sit in group 3.
    std::array<int, 19> members{};
    for (int z = 1; z <= kElements; ++z)
        ++members[groupOf(z)];
    // The counts add up to 118, so each element is counted exactly once. Group 3 holds 32 because
    // every lanthanide and actinide is placed there.
    const std::array<int, 19> expected = {0, 7, 6, 32, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6, 7};
    EXPECT_EQ(members, expected);
    // The pairs are atomic number and group. Both ends of each f-block row (57, 71, 89, 103) must
    // be in group 3, and 104 must be the first element of group 4.
    const std::array<std::array<int, 2>, 10> placed = {{{1, 1},
                                                        {2, 18},
                                                        {6, 14},
                                                        {26, 8},
                                                        {57, 3},
                                                        {71, 3},
                                                        {89, 3},
                                                        {103, 3},
                                                        {104, 4},
                                                        {118, 18}}};
    for (const auto& [z, group] : placed)
        EXPECT_EQ(groupOf(z), group) << "element " << z;
}

// Records follow the heading order checked above. Record 10 is melting point, 11 boiling point, 13
// density, 3 electronegativity, 4 first ionisation energy, 8 covalent radius and 23 outer-shell
// electrons.
TEST_F(ShippedElementFile, KnownValuesMatchTheTextbook)
{
    const struct {
        int record, z;
        double value, tolerance;
    } cases[] = {// Atomic masses as a school table prints them.
                 {0, 1, 1.008, 0.0005},
                 {0, 6, 12.011, 0.0005},
                 {0, 7, 14.007, 0.0005},
                 {0, 8, 15.999, 0.0005},
                 {0, 11, 22.990, 0.0005},
                 {0, 17, 35.45, 0.005},
                 {0, 26, 55.845, 0.0005},
                 {0, 29, 63.546, 0.0005},
                 {0, 92, 238.03, 0.005},
                 // Melting points /K.
                 {10, 11, 370.9, 1},
                 {10, 26, 1811, 2},
                 {10, 80, 234.3, 1},
                 {10, 74, 3695, 5},
                 // Boiling point of nitrogen /K, density of iron and gold /g cm-3.
                 {11, 7, 77.4, 0.5},
                 {13, 26, 7.874, 0.01},
                 {13, 79, 19.3, 0.05},
                 // Electronegativity of fluorine, first ionisation energy of hydrogen /eV.
                 {3, 9, 3.98, 0.005},
                 {4, 1, 13.598, 0.001},
                 // Covalent radius of carbon /pm, outer-shell electrons of chlorine.
                 {8, 6, 76, 1},
                 {23, 17, 7, 0}};
    // The trace names the heading and the element, so a failure shows which cell it came from.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(cell(c.record, 0)) + ", element " + std::to_string(c.z));
        const auto value = readRegionalNumber(cell(c.record, c.z), '.');
        // The first unreadable cell stops the whole test, and its raw text is shown in quotes.
        ASSERT_TRUE(value.has_value()) << '"' << cell(c.record, c.z) << '"';
        // A tolerance of 0, used for chlorine's 7 outer electrons, demands the exact value.
        EXPECT_NEAR(*value, c.value, c.tolerance);
    }
}

// The packaged sources lag the standard atomic weights of 2021 for these.
TEST_F(ShippedElementFile, AtomicMassesFollowTheStandardWeightsOf2021)
{
    // These are text comparisons, so "39.950" or "39.948" would fail even though they read as
    // close numbers.
    EXPECT_EQ(cell(0, 18), "39.95");   // argon, abridged from the interval
    EXPECT_EQ(cell(0, 34), "78.971");  // selenium
    EXPECT_EQ(cell(0, 42), "95.95");   // molybdenum
    EXPECT_EQ(cell(0, 48), "112.41");  // cadmium
    EXPECT_EQ(cell(0, 70), "173.05");  // ytterbium
}

// Records 3 to 23 are exactly the 21 property records. Categories, names and groups are not
// checked here.
TEST_F(ShippedElementFile, PlottablePropertiesAreNumbersForSixtyElementsOrMore)
{
    for (int record = 3; record <= 23; ++record) {
        SCOPED_TRACE(std::string(cell(record, 0)));
        int values = 0;
        for (int z = 1; z <= kElements; ++z) {
            const auto text = cell(record, z);
            // An empty cell means no value for that element and is skipped. It does not count
            // towards the minimum.
            if (text.empty())
                continue;
            // The whole cell is one number, so the plot reads what the grid shows.
            EXPECT_TRUE(readRegionalNumber(text, '.').has_value()) << z << ": " << text;
            // The cell must be accepted both by the regional reader with '.' and by
            // readCellNumber, so a value the grid shows is never dropped by the plot.
            EXPECT_TRUE(readCellNumber(text).has_value()) << z << ": " << text;
            ++values;
        }
        // At least 60 of the 118 elements must carry a value for each property.
        EXPECT_GE(values, 60);
    }
}

}  // namespace
}  // namespace titrava
