// The arguments of titrava --ph. The program itself is run in tests/windows/cli.
#include <logic/cli/equilibria_command.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace titrava {
namespace {

using Args = std::vector<std::string>;

struct Outcome {
    int status = 0;
    std::string out, err;
};

template <auto read, auto run>
Outcome runMode(const Args& args)
{
    std::ostringstream out, err;
    const auto request = read(args);
    if (!request) {
        printError(err, request.failure().message);
        return {1, out.str(), err.str()};
    }
    const int status = run(*request, out, err);
    return {status, out.str(), err.str()};
}

TEST(PhCommand, PrintsThePhFirst)
{
    // 0.10 mol/dm³ ethanoic acid, Ka 1.74 × 10⁻⁵: pH 2.88 (A-level textbooks).
    const Outcome r = runMode<readPhCommand, runPhCommand>(
        {"--pka", "4.76", "--ph", "--acid", "--concentration", "0.10"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, 9), "pH: 2.88\n");
    EXPECT_EQ(r.err, "");
}

TEST(PhCommand, RefusesWithTheReason)
{
    const struct {
        Args args;
        const char* err;
    } cases[] = {
        {{"--ph", "--concentration", "0.1"}, "titrava: --ph needs either --acid or --base\n"},
        {{"--ph", "--acid", "--base", "--concentration", "0.1"},
         "titrava: --ph needs either --acid or --base\n"},
        {{"--ph", "--acid"}, "titrava: --ph needs --concentration\n"},
        {{"--ph", "--acid", "--concentration", "0.1", "--volume", "25"},
         "titrava: --volume does not go with --ph; titrava --help lists the options of each "
         "mode\n"},
        {{"--ph", "--acid", "--concentration", "-1"},
         "titrava: Enter a value above zero for the concentration, not -1.\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = runMode<readPhCommand, runPhCommand>(c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
}  // namespace titrava
