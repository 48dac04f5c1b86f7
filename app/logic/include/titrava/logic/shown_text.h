#pragma once
// Text from the user, a file or the command line, made safe to show in a message: control
// characters, invisible and direction-changing characters and bytes that are not UTF-8 are
// written as escapes (\n, \t, \x1b, \u{200b}), so that a message shows what was really there
// and a terminal acts on none of it.

#include <string>
#include <string_view>

namespace titrava {

std::string shownText(std::string_view text);

}  // namespace titrava
