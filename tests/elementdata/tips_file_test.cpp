// The shipped tips: TIPOFDAY.TXT holds one "Chemist of the Day" per CR LF line in UTF-8,
// and every discovery year it names agrees with the element data; TIPOFDAY.<language>.TXT
// holds the same tips in that language, line for line.

#include "shipped_files.h"
#include <logic/elements/element_loader.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {
namespace {

using testing::CountCharacters;
using testing::FoldCase;
using testing::kLanguages;
using testing::ReadBytes;
using testing::ReadNames;
using testing::ShippedFile;
using testing::SplitLines;

std::vector<std::string> TipLines(const std::string& file = "TIPOFDAY.TXT")
{
    bool complete = false;
    auto lines = SplitLines(ReadBytes(ShippedFile(file)), "\r\n", &complete);
    EXPECT_TRUE(complete) << "text after the last CR LF in " << file;
    return lines;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(ShippedTips, AreEightyOrMoreNonEmptyUtf8Lines)
{
    const auto lines = TipLines();
    EXPECT_GE(lines.size(), 80u);
    bool hasPolishName = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE("tip " + std::to_string(n + 1));
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_LE(line.size(), 320u);  // fits the tip label without scrolling
        std::size_t bad = 0;
        ASSERT_GE(CountCharacters(line, &bad), 0) << "malformed UTF-8 at byte " << bad;
        hasPolishName = hasPolishName || line.find("Sk\xC5\x82odowska") != std::string::npos;
    }
    EXPECT_TRUE(hasPolishName);
}

TEST(ShippedTips, DiscoveryYearsAgreeWithTheElementData)
{
    Module1 m;
    const auto loaded = loadElementFile(ShippedFile("elements.dat"), m, nullptr, '.');
    ASSERT_TRUE(loaded.ok()) << loaded.failure().message;
    int yearRecord = 0;
    for (int record = 0; record < m.RecordCount; ++record)
        if (m.ElementTable.text(record, 0) == "Discovery year")
            yearRecord = record;
    ASSERT_NE(yearRecord, 0);
    std::map<std::string, int> byName;
    for (int z = 1; z <= 118; ++z)
        byName[Lower(m.ElementTable.text(1, z))] = z;

    // "discovered osmium and iridium in 1804", "isolated zinc in 1746".
    const std::regex claim(
        R"((?:discovered|isolated)\s+([a-z]+(?:(?:,\s*|\s+and\s+)[a-z]+)*)\s+in\s+(\d{4}))");
    const std::regex separator(R"(,\s*|\s+and\s+)");
    int checked = 0;
    for (const auto& line : TipLines()) {
        for (std::sregex_iterator it(line.begin(), line.end(), claim), end; it != end; ++it) {
            const std::string words = (*it)[1], year = (*it)[2];
            for (std::sregex_token_iterator w(words.begin(), words.end(), separator, -1), none;
                 w != none; ++w) {
                const auto found = byName.find(*w);
                if (found == byName.end())
                    continue;
                EXPECT_EQ(m.ElementTable.text(yearRecord, found->second), year)
                    << found->first << " in: " << line;
                ++checked;
            }
        }
    }
    // Most discoverers' tips name their element and year this way.
    EXPECT_GE(checked, 40);
}

std::string TranslatedTips(std::string_view language)
{
    return "TIPOFDAY." + std::string(language) + ".TXT";
}

// The numbers of two or more digits in a tip, digit groups joined whatever the language
// separates them with ("1,600", "1 600", "6.022", "6,022"): the years and figures that a
// translation must keep.
std::vector<std::string> NumbersIn(const std::string& line)
{
    const auto isDigit = [&](std::size_t i) {
        return i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]));
    };
    std::vector<std::string> numbers;
    std::string digits;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (isDigit(i)) {
            digits += line[i];
            continue;
        }
        // A separator between digits: a comma, a point, a no-break or narrow no-break space.
        std::size_t width = 0;
        if (i < line.size() && (line[i] == ',' || line[i] == '.'))
            width = 1;
        else if (line.compare(i, 2, "\xC2\xA0") == 0)
            width = 2;
        else if (line.compare(i, 3, "\xE2\x80\xAF") == 0)
            width = 3;
        if (!digits.empty() && width != 0 && isDigit(i + width)) {
            i += width - 1;
            continue;
        }
        if (digits.size() >= 2)
            numbers.push_back(digits);
        digits.clear();
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(TranslatedTips, NumbersInTipsTakeEveryGroupingAndSkipOrdinals)
{
    EXPECT_EQ(NumbersIn("1,600-year-old"), std::vector<std::string>{"1600"});
    EXPECT_EQ(NumbersIn("1\xE2\x80\xAF"
                        "600 ans, 6,022 \xC3\x97 10\xC2\xB2\xC2\xB3"),
              (std::vector<std::string>{"10", "1600", "6022"}));
    EXPECT_EQ(NumbersIn("(1867\xE2\x80\x93"
                        "1934), 1st to 3rd, 1898, naming"),
              (std::vector<std::string>{"1867", "1898", "1934"}));
}

TEST(TranslatedTips, MatchTheEnglishFileLineForLine)
{
    const auto english = TipLines();
    for (std::string_view language : kLanguages) {
        const std::string file = TranslatedTips(language);
        SCOPED_TRACE(file);
        const std::string bytes = ReadBytes(ShippedFile(file));
        ASSERT_FALSE(bytes.empty()) << "missing or empty";
        EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
        const auto lines = TipLines(file);
        ASSERT_EQ(lines.size(), english.size());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            SCOPED_TRACE("tip " + std::to_string(n + 1) + ": " + lines[n]);
            std::size_t bad = 0;
            const long characters = CountCharacters(lines[n], &bad);
            ASSERT_GE(characters, 0) << "malformed UTF-8 at byte " << bad;
            EXPECT_GT(characters, 0);
            EXPECT_LE(characters, 320);  // fits the tip label without scrolling
            EXPECT_EQ(lines[n].find_first_of("\r\n"), std::string::npos);
            // Same years and figures as the English tip: catches a shifted line or a
            // mistyped date.
            EXPECT_EQ(NumbersIn(lines[n]), NumbersIn(english[n]));
        }
    }
}

TEST(TranslatedTips, NameTheSameElementsByTheirNamesInThatLanguage)
{
    Module1 m;
    const auto loaded = loadElementFile(ShippedFile("elements.dat"), m, nullptr, '.');
    ASSERT_TRUE(loaded.ok()) << loaded.failure().message;
    std::vector<std::regex> inEnglish;
    for (int z = 1; z <= 118; ++z)
        inEnglish.emplace_back("\\b" + Lower(m.ElementTable.text(1, z)) + "\\b");

    const auto english = TipLines();
    for (std::string_view language : kLanguages) {
        SCOPED_TRACE(TranslatedTips(language));
        const auto names = ReadNames(language);
        const auto lines = TipLines(TranslatedTips(language));
        ASSERT_EQ(lines.size(), english.size());
        int checked = 0;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string tip = Lower(english[n]), translated = FoldCase(lines[n]);
            for (int z = 1; z <= 118; ++z) {
                if (!std::regex_search(tip, inEnglish[z - 1]))
                    continue;
                // A substring, as German joins names into words (Urankern, Platinerz).
                const auto name = names.find(z);
                ASSERT_NE(name, names.end());
                EXPECT_NE(translated.find(FoldCase(name->second)), std::string::npos)
                    << "tip " << n + 1 << " names " << m.ElementTable.text(1, z)
                    << " in English but not '" << name->second << "': " << lines[n];
                ++checked;
            }
        }
        EXPECT_GE(checked, 100);  // nearly every tip names an element
    }
}

}  // namespace
}  // namespace titrava
