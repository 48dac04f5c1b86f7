// Finding elements by name, symbol or number: which come first, since Enter takes the first.
#include <logic/explorer/element_search.h>
#include <logic/text/text_fold.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

// A few elements with their English names and, for some, a name in another language.
const std::vector<SearchableElement>& elements()
{
    static const std::vector<SearchableElement> kElements = {
        {1, "H", {"Hydrogen", "Wasserstoff"}},
        {2, "He", {"Helium"}},
        {6, "C", {"Carbon", "Kohlenstoff"}},
        {7, "N", {"Nitrogen"}},
        {8, "O", {"Oxygen"}},
        {12, "Mg", {"Magnesium"}},
        {17, "Cl", {"Chlorine"}},
        {20, "Ca", {"Calcium"}},
        {24, "Cr", {"Chromium"}},
        {25, "Mn", {"Manganese"}},
        {26, "Fe", {"Iron", "Eisen", "Железо", "Σίδηρος"}},
        {27, "Co", {"Cobalt"}},
        {29, "Cu", {"Copper", "Kupfer"}},
        {42, "Mo", {"Molybdenum"}},
        {50, "Sn", {"Tin", "Zinn"}},
        {76, "Os", {"Osmium", "Ósmio"}},
        {78, "Pt", {"Platinum"}},
        {85, "At", {"Astatine"}},
        {98, "Cf", {"Californium"}},
    };
    return kElements;
}

TEST(ElementSearch, RanksNumberSymbolNameThenPartsOfNames)
{
    const struct {
        std::string text;
        std::vector<int> found;
    } cases[] = {
        {"26", {26}},
        {"fe", {26, 29}},  // iron's symbol before the "fe" in Kupfer
        {"  FE ", {26, 29}},
        {"Co", {27, 29}},  // cobalt, not carbon and oxygen; then copper's name
        {"CO", {27, 29}},
        {"c", {6, 17, 20, 24, 27, 29, 98}},  // symbol, then names and symbols that begin so
        {"cal", {20, 98}},
        {"tin", {50, 78, 85}},                       // tin's own name before platinum, astatine
        {"m", {12, 25, 42, 2, 20, 24, 76, 78, 98}},  // names that begin so, then names with it
        {"gen", {1, 7, 8}},
        {"iron", {26}},
        {"eisen", {26}},
        {"ЖЕЛЕЗО", {26}},
        {"σίδηρος", {26}},
        {"ósmio", {76}},
        {"kupf", {29}},
        {"", {}},
        {"   ", {}},
        {"xyz", {}},
        {"0", {}},
        {"119", {}},
        {"2.5", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchElements(c.text, elements()), c.found) << "\"" << c.text << "\"";
}

TEST(ElementSearch, FoldsCaseInTheAlphabetsOfElementNames)
{
    EXPECT_EQ(foldCase("Hydrogen"), "hydrogen");
    EXPECT_EQ(foldCase("ÓSMIO Ÿ Ž İ"), "ósmio ÿ ž İ");
    EXPECT_EQ(foldCase("ΣΊΔΗΡΟΣ"), "σίδηροσ");
    EXPECT_EQ(foldCase("ЖЕЛЕЗО Ё"), "железо ё");
    EXPECT_EQ(foldCase("×"), "×");
    EXPECT_EQ(foldCase(std::string("A\xff"
                                   "B")),
              std::string("a\xff"
                          "b"));
}

}  // namespace
}  // namespace titrava
