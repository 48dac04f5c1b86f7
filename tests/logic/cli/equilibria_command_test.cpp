// The arguments of titrava --ph and --buffer. The program itself is run in tests/windows/cli.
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

TEST(BufferCommand, PrintsThePhOrWithATargetTheRatio)
{
    // 20.0 cm³ of 0.100 mol/dm³ NaOH into 25.0 cm³ of 0.150 mol/dm³ ethanoic acid (Ka
    // 1.74 × 10⁻⁵): pH 4.82 (A-level textbooks).
    const Outcome made = runMode<readBufferCommand, runBufferCommand>(
        {"--buffer", "--ka", "1.74e-5", "--acid", "25.0cm3@0.150M", "--strong-base",
         "20.0cm3@0.100M"});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out.substr(0, 9), "pH: 4.82\n");
    // pKa 4.76 and pH 5.00: 1.74 : 1 (qammunity.org 4722864).
    const Outcome ordered = runMode<readBufferCommand, runBufferCommand>(
        {"--buffer", "--pka", "4.76", "--acid", "0.10mol", "--target-ph", "5.00"});
    EXPECT_EQ(ordered.status, 0) << ordered.err;
    EXPECT_EQ(ordered.out.substr(0, 28), "Ratio of base to acid: 1.74\n");
}

TEST(BufferCommand, RefusesWithTheReason)
{
    const struct {
        Args args;
        const char* err;
    } cases[] = {
        {{"--buffer", "--acid", "0.1mol", "--base", "0.1mol"},
         "titrava: --buffer needs either --pka or --ka\n"},
        {{"--buffer", "--pka", "4.76", "--ka", "1e-5", "--acid", "0.1mol", "--base", "0.1mol"},
         "titrava: --buffer needs either --pka or --ka\n"},
        {{"--buffer", "--pka", "4.76", "--base", "0.1mol"}, "titrava: --buffer needs --acid\n"},
        {{"--buffer", "--pka", "4.76", "--acid", "0.1mol"},
         "titrava: --buffer needs either --base or --strong-base, or --target-ph\n"},
        {{"--buffer", "--pka", "4.76", "--acid", "0.1mol", "--base", "0.1mol", "--add-acid",
          "0.01mol", "--add-base", "0.01mol"},
         "titrava: --add-acid and --add-base do not go together: give one of them\n"},
        {{"--buffer", "--pka", "4.76", "--acid", "0.1mol", "--strong-base", "0.2mol"},
         "titrava: This is no buffer: once the strong acid or base has reacted, the weak acid "
         "or its conjugate base is used up.\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = runMode<readBufferCommand, runBufferCommand>(c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
}  // namespace titrava
