// Reading a names/<language>.txt file: any break of its rules gives no names, so that the
// English ones stand, never a list shifted by one.
#include <titrava/logic/element_names.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

std::string namesFile(int count, const std::string& lineEnd = "\n")
{
    std::string text;
    for (int n = 1; n <= count; ++n)
        text +=
            std::to_string(n) + "\t" + (n == 26 ? "Eisen" : "Name" + std::to_string(n)) + lineEnd;
    return text;
}

TEST(readElementNames, AWholeFileGivesEveryNameInItsPlace)
{
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        const auto names = readElementNames(namesFile(118, lineEnd));
        ASSERT_TRUE(names) << "line end " << (lineEnd.size() == 1 ? "LF" : "CR LF");
        ASSERT_EQ(names->size(), 118u);
        EXPECT_EQ(names->at(25), "Eisen");
        EXPECT_EQ(names->back(), "Name118");
    }
    const auto utf8 = readElementNames("1\tWasserstoff\n" + namesFile(118).substr(8));
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->front(), "Wasserstoff");
}

TEST(readElementNames, ABrokenFileGivesNoNames)
{
    std::string swapped = namesFile(118);
    swapped.replace(swapped.find("2\tName2"), 7, "3\tName2");
    std::string unended = namesFile(118);
    unended.pop_back();
    std::string empty = namesFile(118);
    empty.replace(empty.find("\tName5\n"), 7, "\t\n");
    std::string spaced = namesFile(118);
    spaced.replace(spaced.find("\tName7\n"), 7, "\t Name7\n");
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"117 names", namesFile(117)},
        {"119 names", namesFile(119)},
        {"out of order", swapped},
        {"last line not ended", unended},
        {"a name missing", empty},
        {"a blank before a name", spaced},
        {"no tab", "1 Wasserstoff\n" + namesFile(118).substr(8)},
        {"a blank line", "\n" + namesFile(118)},
    };
    for (const auto& [what, text] : cases)
        EXPECT_FALSE(readElementNames(text)) << what;
}

}  // namespace
}  // namespace titrava
