#include <logic/cli/command_options.h>

#include <logic/cli/command_modes.h>

#include <logic/text/shown_text.h>
#include <logic/text/translate.h>
#include <logic/titration/titration_input.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace titrava {
namespace {

bool contains(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

Failure failWith(const char* pattern, std::initializer_list<std::string_view> args)
{
    return fail(fillText(translate("CommandLine", pattern), args));
}

// Where an output lands: the device and inode of what is there (standard output's for "-"),
// so that a link and its target, or "-" and /dev/stdout, are one place; a file still to be
// made is its canonical name.
struct OutputPlace {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;
    bool operator==(const OutputPlace&) const = default;
};

OutputPlace outputPlace(const std::string& file)
{
    struct stat st {};
    if (file == "-" ? ::fstat(STDOUT_FILENO, &st) == 0 : ::stat(file.c_str(), &st) == 0)
        return {st.st_dev, st.st_ino, {}};
    if (file == "-")
        return {0, 0, file};
    std::error_code error;
    auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return {0, 0, error ? file : path.string()};
}

Failure sharedOutput(const CommandOptions& options, const OptionRules& rules)
{
    for (auto a = rules.outputs.begin(); a != rules.outputs.end(); ++a) {
        if (!options.has(*a))
            continue;
        for (auto b = std::next(a); b != rules.outputs.end(); ++b) {
            if (options.has(*b) && outputPlace(options.value(*a)) == outputPlace(options.value(*b)))
                return failWith(TITRAVA_TEXT_NOOP("CommandLine",
                                                  "%1 and %2 both write to %3: give each its own "
                                                  "file"),
                                {*a, *b, options.value(*b)});
        }
    }
    return {};
}

}  // namespace

std::span<const std::string_view> programOptions()
{
    static const std::vector<std::string_view> kOptions = [] {
        std::vector<std::string_view> options;
        for (const ModeRow* row : modeRows())
            for (const OptionSpec& option : row->options)
                if (std::find(options.begin(), options.end(), option.name) == options.end())
                    options.push_back(option.name);
        return options;
    }();
    return kOptions;
}

const std::string& CommandOptions::value(std::string_view option) const
{
    static const std::string kNone;
    const auto found = values_.find(option);
    return found == values_.end() || found->second.empty() ? kNone : found->second.front();
}

const std::vector<std::string>& CommandOptions::values(std::string_view option) const
{
    static const std::vector<std::string> kNone;
    const auto found = values_.find(option);
    return found == values_.end() ? kNone : found->second;
}

bool writesToStandardOutput(const std::string& file)
{
    return file == "-" || outputPlace(file) == outputPlace("-");
}

bool looksLikeOption(std::string_view arg)
{
    const std::size_t dashes = arg.starts_with("--") ? 2 : arg.starts_with("-") ? 1 : 0;
    if (dashes == 0 || arg.size() <= dashes)
        return false;
    const char first = arg[dashes];
    return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
}

Failure unknownOption(std::string_view arg, std::string_view mode)
{
    const std::string_view name = arg.substr(0, arg.find('='));
    // One given to the wrong mode is told as such, not as unknown.
    const auto known = programOptions();
    if (!mode.empty() && name == arg && std::find(known.begin(), known.end(), name) != known.end())
        return failWith(TITRAVA_TEXT_NOOP("CommandLine",
                                          "%1 does not go with %2; titrava --help lists the "
                                          "options of each mode"),
                        {arg, mode});
    return failWith(
        TITRAVA_TEXT_NOOP("CommandLine", "unknown option %1; titrava --help lists the options"),
        {arg});
}

Failure unexpectedArgument(std::string_view arg)
{
    return failWith(TITRAVA_TEXT_NOOP("CommandLine",
                                      "unexpected argument \"%1\"; titrava --help lists the "
                                      "options"),
                    {arg});
}

Result<CommandOptions> readCommandOptions(const std::vector<std::string>& args,
                                          const OptionRules& rules)
{
    CommandOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!looksLikeOption(arg)) {
            if (rules.positional) {
                options.positional_.push_back(arg);
                continue;
            }
            return rules.stray ? rules.stray(arg) : unexpectedArgument(arg);
        }
        const bool flag = contains(rules.flags, arg);
        const bool repeats = contains(rules.repeats, arg);
        if (!flag && !repeats && !contains(rules.valued, arg))
            return unknownOption(arg, rules.mode);
        auto& values = options.values_[arg];
        if (flag) {
            if (!values.empty())
                return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 is given twice"), {arg});
            values.emplace_back();
            continue;
        }
        if (!repeats && !values.empty())
            return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 is given twice"), {arg});
        // "--csv --png x" lost its file: the next option is no value.
        if (i + 1 >= args.size() || args[i + 1].empty() ||
            (args[i + 1].starts_with("--") && looksLikeOption(args[i + 1])))
            return rules.missingValue
                       ? rules.missingValue(arg)
                       : failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 needs a value"), {arg});
        values.push_back(args[++i]);
        // "25,,25" is a value lost, not two values.
        if (contains(rules.lists, arg))
            if (const std::size_t empty = emptyListItem(values.back(), '.'); empty != 0)
                return failWith(TITRAVA_TEXT_NOOP("CommandLine", "%1 has an empty entry, number "
                                                                 "%2 of \"%3\": give a value "
                                                                 "between each two commas"),
                                {arg, std::to_string(empty), values.back()});
    }
    if (Failure shared = sharedOutput(options, rules); !shared.message.empty())
        return shared;
    return options;
}

}  // namespace titrava
