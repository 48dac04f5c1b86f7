// Any lines as the arguments of each mode, through the one reader of options: never a crash or
// a hang, and what it takes keeps the rules it promises.
#include <logic/cli/command_modes.h>
#include <logic/cli/command_options.h>
#include <logic/cli/reaction_command.h>
#include <logic/cli/titration_command.h>
#include <logic/numbers/quantity_range.h>
#include <logic/titration/titration_input.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Only what was given is taken: a list without an empty item, outputs each to its own place.
void readByRulesOf(const titrava::ModeRow& row, const std::vector<std::string>& args)
{
    const titrava::OptionRules rules = titrava::optionRules(row);
    const auto read = titrava::readCommandOptions(args, rules);
    if (!read.ok()) {
        require(!read.failure().message.empty());
        return;
    }
    for (const std::string_view list : rules.lists)
        require(titrava::emptyListItem(read->value(list), '.') == 0);
    int toStandardOutput = 0;
    for (const std::string_view output : rules.outputs)
        if (read->has(output) && titrava::writesToStandardOutput(read->value(output)))
            ++toStandardOutput;
    require(toStandardOutput <= 1);
    require(rules.positional || read->positional().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        args.emplace_back(text.substr(start, end - start));
    args.emplace_back(text.substr(start));
    for (const titrava::ModeRow* row : titrava::modeRows()) {
        args.insert(args.begin(), std::string(row->name));
        readByRulesOf(*row, args);
        args.erase(args.begin());
    }
    args.insert(args.begin(), "--react");
    const auto react = titrava::readReactOptions(args);
    require(!react.ok() || !react->molarVolume ||
            titrava::kMolarVolumeRange.holds(*react->molarVolume));
    args.front() = "--titration-result";
    const auto result = titrava::readResultCommand(args);
    require(!result.ok() || !result->runs.empty());
    return 0;
}
