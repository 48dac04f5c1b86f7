#include <logic/text/translate.h>

#include <utility>
#include <vector>

namespace titrava {
namespace {

Translator& installed()
{
    static Translator translator;
    return translator;
}

}  // namespace

void installTranslator(Translator translator)
{
    installed() = std::move(translator);
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n)
{
    if (const Translator& t = installed())
        return t(context, source, disambiguation, n);
    std::string text = source;
    if (n >= 0)
        for (auto at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
            text.replace(at, 2, std::to_string(n));
    return text;
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace titrava
