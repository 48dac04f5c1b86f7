// The one reader of the command line's options: each refusal a mode can meet.
#include <logic/cli/command_options.h>
#include <logic/text/shown_text.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace titrava {
namespace {

using Args = std::vector<std::string>;

const OptionRules kRules{.mode = "--plot",
                         .flags = {"--log"},
                         .valued = {"--plot", "--png", "--svg", "--csv", "--at"},
                         .repeats = {"--given"},
                         .outputs = {"--png", "--svg", "--csv"},
                         .lists = {"--at"}};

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
        // Standard output by its other name.
        {{"--svg", "-", "--csv", "/dev/stdout"},
         "--svg and --csv both write to /dev/stdout: give each its own file"},
        // An item lost between separators, told by its place.
        {{"--at", "25,,25"},
         "--at has an empty entry, number 2 of \"25,,25\": give a value "
         "between each two commas"},
        {{"--at", ",,"},
         "--at has an empty entry, number 1 of \",,\": give a value between each "
         "two commas"},
        {{"--at", "0 5, ,25"},
         "--at has an empty entry, number 3 of \"0 5, ,25\": give a value "
         "between each two commas"},
        {{"--at", "25;"},
         "--at has an empty entry, number 2 of \"25;\": give a value between "
         "each two commas"},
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

// A link and its target, or two hard links, are one file whatever their names.
TEST(CommandOptions, OutputsReachingOneFileAreRefused)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("titrava-outputs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto target = (folder / "a.csv").string();
    std::ofstream(target) << "kept";
    std::filesystem::create_symlink(target, folder / "link.csv");
    std::filesystem::create_hard_link(target, folder / "hard.csv");
    for (const char* other : {"link.csv", "hard.csv"}) {
        const auto read =
            readCommandOptions({"--csv", target, "--png", (folder / other).string()}, kRules);
        ASSERT_FALSE(read.ok()) << other;
        EXPECT_EQ(read.failure().message,
                  "--png and --csv both write to " + target + ": give each its own file");
    }
    EXPECT_TRUE(
        readCommandOptions({"--csv", target, "--png", (folder / "b.png").string()}, kRules).ok());
    EXPECT_TRUE(writesToStandardOutput("-"));
    EXPECT_TRUE(writesToStandardOutput("/dev/stdout"));
    EXPECT_FALSE(writesToStandardOutput(target));
    std::filesystem::remove_all(folder);
}

TEST(CommandOptions, ListsWithEveryItemGivenAreTaken)
{
    for (const char* list : {"25,25", "25, 25", "25 25", " 25 ", "2.5;7.2", "1e-3,0"}) {
        const auto read = readCommandOptions({"--at", list}, kRules);
        ASSERT_TRUE(read.ok()) << list << ": " << read.failure().message;
        EXPECT_EQ(read->value("--at"), list);
    }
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
