#pragma once
// How every command-line mode reads its options, and how it tells what went wrong: one rule
// for an unknown option, a missing value, an option given twice, an empty item in a list and
// two outputs reaching one place, so that no mode drops a mistyped option unseen.

#include <logic/numbers/result.h>

#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace titrava {

struct OptionRules {
    std::string_view mode{};                  // the option that chose the mode, for messages
    std::vector<std::string_view> flags{};    // stand alone
    std::vector<std::string_view> valued{};   // take one value, given once
    std::vector<std::string_view> repeats{};  // take one value, given any number of times
    std::vector<std::string_view> outputs{};  // among valued: files written, each its own
    std::vector<std::string_view> lists{};    // among valued: items separated by commas
    bool positional = false;                  // arguments that are no option are the mode's own
    // What an argument that is no option means where an option was expected; unset: it is
    // refused as unexpected.
    std::function<Failure(const std::string& arg)> stray{};
    // The message for an option without its value; unset: "%1 needs a value".
    std::function<Failure(const std::string& option)> missingValue{};
};

class CommandOptions {
public:
    bool has(std::string_view option) const { return values_.find(option) != values_.end(); }
    // The value given; empty when the option was not.
    const std::string& value(std::string_view option) const;
    // Every value of a repeated option, in order.
    const std::vector<std::string>& values(std::string_view option) const;
    // The arguments that are no option, for a mode that takes them.
    const std::vector<std::string>& positional() const { return positional_; }

private:
    friend Result<CommandOptions> readCommandOptions(const std::vector<std::string>&,
                                                     const OptionRules&);
    std::map<std::string, std::vector<std::string>, std::less<>> values_;
    std::vector<std::string> positional_;
};

// Every option of every mode, from the table of modes (command_modes.h).
std::span<const std::string_view> programOptions();

// args are the program's arguments after its name, the mode's own option among them.
Result<CommandOptions> readCommandOptions(const std::vector<std::string>& args,
                                          const OptionRules& rules);

// Whether writing `file` writes to standard output: "-", or a name of what standard output is.
bool writesToStandardOutput(const std::string& file);

// "-h", "--name": a dash and a letter, or two dashes and a letter. An arrow ("->"), a negative
// number or "-" (standard output) is none.
bool looksLikeOption(std::string_view arg);

// "unknown option X", or that X belongs to another mode, with the pointer to --help.
Failure unknownOption(std::string_view arg, std::string_view mode = {});

// An argument where an option was expected.
Failure unexpectedArgument(std::string_view arg);

}  // namespace titrava
