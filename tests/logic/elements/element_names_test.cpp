#include <logic/elements/element_names.h>
#include <logic/elements/element_table.h>
#include <logic/formula/formula_mass.h>
#include <logic/formula/molar_mass.h>

#include "table_fixture.h"
#include <gtest/gtest.h>

namespace titrava {
namespace {

// A names file as shipped: "Z<TAB>name" for 1 to 118, each line ended by LF.
std::string namesFile(const std::vector<std::pair<int, std::string>>& overrides = {})
{
    std::string text;
    for (int n = 1; n <= kElementCount; ++n) {
        std::string name = "Name" + std::to_string(n);
        for (const auto& [z, given] : overrides)
            if (z == n)
                name = given;
        text += std::to_string(n) + '\t' + name + '\n';
    }
    return text;
}

TEST(ElementNames, ReadsACompleteFile)
{
    const auto names = readElementNames(namesFile({{26, "Eisen"}, {50, "Étain"}}));
    ASSERT_TRUE(names.has_value());
    ASSERT_EQ(names->size(), static_cast<std::size_t>(kElementCount) + 1);
    EXPECT_EQ((*names)[26], "Eisen");
    EXPECT_EQ((*names)[50], "Étain");
    EXPECT_EQ((*names)[118], "Name118");
}

// A file that is not exactly one line per element, in order, is no names file at all: the
// program then shows the English names rather than a mix.
TEST(ElementNames, RefusesAnyMalformedFile)
{
    const std::string good = namesFile();
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"last line without LF", good.substr(0, good.size() - 1)},
        {"CR LF line ends", replaced("1\tName1\n", "1\tName1\r\n")},
        {"an element missing", replaced("2\tName2\n", "")},
        {"out of order", replaced("2\tName2\n3\tName3\n", "3\tName3\n2\tName2\n")},
        {"an empty name", replaced("7\tName7\n", "7\t\n")},
        {"no tab", replaced("7\tName7\n", "7 Name7\n")},
        {"a second tab", replaced("7\tName7\n", "7\tName7\tx\n")},
        {"a 119th element", good + "119\tName119\n"},
        {"a blank line", replaced("7\tName7\n", "7\tName7\n\n")},
        {"a number with a sign", replaced("7\tName7\n", "+7\tName7\n")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(readElementNames(c.text).has_value()) << c.what;
}

Module1 ironTable()
{
    Module1 m;
    headRecords(m, {kMassHeading, kNameHeading});
    m.ElementTable.set(1, 26, "Iron");
    m.ElementTable.set(1, 17, "Chlorine");
    m.ElementTable.set(0, 26, "55.845");
    m.ElementTable.set(0, 17, "35.45");
    return m;
}

// Installed names stand in for the table's wherever a name is shown, down to the composition
// rows and the messages; French writes them small inside a sentence, German as they are.
TEST(ElementNames, InstalledNamesAreShownAndInSentencesTakeTheLanguagesCase)
{
    const Module1 m = ironTable();
    EXPECT_EQ(shownElementName(m, 26), "Iron");
    installElementNames(*readElementNames(namesFile({{26, "Fer"}, {17, "Chlore"}})),
                        NameCase::SmallInSentence);
    EXPECT_EQ(shownElementName(m, 26), "Fer");
    EXPECT_EQ(elementNameInSentence(m, 26), "fer");
    const auto weighed = computeFormulaMass(m, "FeCl3", '.');
    ASSERT_TRUE(weighed.ok());
    EXPECT_EQ(weighed->rows[0].name, "Fer");
    EXPECT_EQ(weighed->rows[1].name, "Chlore");

    installElementNames(*readElementNames(namesFile({{50, "Étain"}})), NameCase::SmallInSentence);
    EXPECT_EQ(elementNameInSentence(m, 50), "étain");
    installElementNames(*readElementNames(namesFile({{26, "Eisen"}})), NameCase::AsWritten);
    EXPECT_EQ(elementNameInSentence(m, 26), "Eisen");

    installElementNames({}, NameCase::SmallInSentence);
    EXPECT_EQ(shownElementName(m, 26), "Iron");
    EXPECT_EQ(elementNameInSentence(m, 26), "Iron") << "English sentences keep the table's names";
}

// Characters of a UTF-8 text before byte `at`.
std::size_t charactersBefore(const std::string& text, std::size_t at)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < at; ++i)
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// A terminal lines up characters, not bytes: an accented name must not push its row's numbers
// out of their column.
TEST(ElementNames, TerminalColumnsLineUpWithAccentedNames)
{
    Module1 m;
    headRecords(m, {kMassHeading, kNameHeading});
    m.ElementTable.set(0, 50, "118.71");
    m.ElementTable.set(0, 17, "35.45");
    installElementNames(*readElementNames(namesFile({{50, "Étain"}, {17, "Cl"}})),
                        NameCase::SmallInSentence);
    const auto weighed = computeFormulaMass(m, "SnCl4", '.');
    ASSERT_TRUE(weighed.ok());
    const std::string table = compositionTable(*weighed, TableLayout::Columns);
    installElementNames({}, NameCase::AsWritten);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = table.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(table.substr(at, end - at));
    ASSERT_EQ(lines.size(), 4u) << table;
    // The atoms column ends where its heading ends: "1" for tin, "4" for chlorine.
    const std::size_t end = charactersBefore(lines[0], lines[0].find("Atoms") + 5);
    EXPECT_EQ(charactersBefore(lines[1], lines[1].find(" 1 ") + 2), end) << table;
    EXPECT_EQ(charactersBefore(lines[2], lines[2].find(" 4 ") + 2), end) << table;
}

}  // namespace
}  // namespace titrava
