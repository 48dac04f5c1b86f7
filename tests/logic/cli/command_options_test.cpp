// The one reader of the command line's options: each refusal a mode can meet.
#include <logic/cli/command_options.h>
#include <logic/text/shown_text.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace titrava {
namespace {

using Args = std::vector<std::string>;

const OptionRules kRules{.mode = "--plot",
                         .flags = {"--log"},
                         .valued = {"--plot", "--png", "--svg", "--csv"},
                         .repeats = {"--given"},
                         .outputs = {"--png", "--svg", "--csv"}};

TEST(CommandOptions, RefusesEachMistakeWithItsReason)
{
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--plot", "x", "--plto", "y"}, "unknown option --plto; titrava --help lists the options"},
        {{"-h"}, "unknown option -h; titrava --help lists the options"},
        {{"--png=a.png"}, "unknown option --png=a.png; titrava --help lists the options"},
        {{"--plot", "x", "--react", "y"},
         "--react does not go with --plot; titrava --help lists the options of each mode"},
        {{"--plot", "x", "--plot", "y"}, "--plot is given twice"},
        {{"--log", "--log"}, "--log is given twice"},
        {{"--plot"}, "--plot needs a value"},
        {{"--plot", ""}, "--plot needs a value"},
        // The file was forgotten, and the next option is no file name.
        {{"--csv", "--png", "a.png"}, "--csv needs a value"},
        {{"--plot", "x", "stray"},
         "unexpected argument \"stray\"; titrava --help lists the options"},
        {{"--png", "a", "--svg", "a"}, "--png and --svg both write to a: give each its own file"},
        {{"--png", "a", "--csv", "./a"},
         "--png and --csv both write to ./a: give each its own file"},
        {{"--svg", "-", "--csv", "-"}, "--svg and --csv both write to -: give each its own file"},
    };
    for (const auto& c : cases) {
        const auto read = readCommandOptions(c.args, kRules);
        ASSERT_FALSE(read.ok()) << c.message;
        EXPECT_EQ(read.failure().message, c.message);
    }
}

TEST(CommandOptions, TakesValuesFlagsRepeatsAndValuesThatLookLikeNumbersOrArrows)
{
    const auto read = readCommandOptions({"--given", "A=1g", "--plot", "-5", "--log", "--given",
                                          "B=2g", "--png", "a.png", "--csv", "b/../b.csv"},
                                         kRules);
    ASSERT_TRUE(read.ok()) << read.failure().message;
    EXPECT_EQ(read->value("--plot"), "-5");
    EXPECT_TRUE(read->has("--log"));
    EXPECT_FALSE(read->has("--svg"));
    EXPECT_EQ(read->value("--svg"), "");
    EXPECT_EQ(read->values("--given"), (Args{"A=1g", "B=2g"}));
    // A rule of its own for what is no option, where a mode takes such arguments.
    OptionRules positional{.flags = {"--molar-mass"}, .positional = true};
    const auto formulas =
        readCommandOptions({"--molar-mass", "NaCl", "->", "-", "H2O"}, positional);
    ASSERT_TRUE(formulas.ok());
    EXPECT_EQ(formulas->positional(), (Args{"NaCl", "->", "-", "H2O"}));
}

TEST(CommandOptions, AnOptionIsADashAndALetter)
{
    for (const char* option : {"-h", "--help", "--x", "-platform", "--Foo"})
        EXPECT_TRUE(looksLikeOption(option)) << option;
    for (const char* other : {"-", "--", "->", "-->", "-5", "-0.1", "---x", "NaCl", ""})
        EXPECT_FALSE(looksLikeOption(other)) << other;
}

TEST(CommandOptions, ErrorsShowWhatATerminalWouldActOnEscaped)
{
    std::ostringstream err;
    printError(err, "unknown option --a\x1b[2J\nb");
    EXPECT_EQ(err.str(), "titrava: unknown option --a\\x1b[2J\\nb\n");
}

}  // namespace
}  // namespace titrava
