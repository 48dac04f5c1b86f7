// Every option the program takes is in its --help and on its manual page.
#include <logic/cli/command_options.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace titrava {
namespace {

std::string helpText()
{
    std::string text;
    std::FILE* help = ::popen("LANGUAGE=en LC_ALL=C.UTF-8 '" PROGRAM "' --help", "r");
    if (help == nullptr)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, help)) > 0;)
        text.append(buffer, n);
    EXPECT_EQ(::pclose(help), 0);
    return text;
}

// The option as a word of its own: not the start of a longer one (--titrant in --titrant-pka).
bool names(const std::string& text, const std::string& option)
{
    for (auto at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
        const char next = at + option.size() < text.size() ? text[at + option.size()] : ' ';
        if (!(next >= 'a' && next <= 'z') && next != '-')
            return true;
    }
    return false;
}

TEST(OptionsListed, InTheHelpAndOnTheManualPage)
{
    std::ifstream page(MAN_PAGE);
    const std::string manual((std::istreambuf_iterator<char>(page)), {});
    ASSERT_FALSE(manual.empty());
    const std::string help = helpText();
    ASSERT_FALSE(help.empty());
    ASSERT_GE(programOptions().size(), 30u);
    for (const std::string_view option : programOptions()) {
        const std::string name(option);
        EXPECT_TRUE(names(help, name)) << name << " is not in --help";
        EXPECT_TRUE(names(manual, "*" + name)) << name << " is not on the manual page";
    }
}

}  // namespace
}  // namespace titrava
