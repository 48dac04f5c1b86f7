#pragma once
// Text from the user, a file or the command line, made safe to show in a message: control
// characters, invisible and direction-changing characters and bytes that are not UTF-8 are
// written as escapes (\n, \t, \x1b, \u{200b}), so that a message shows what was really there
// and a terminal acts on none of it.

#include <ostream>
#include <string>
#include <string_view>

namespace titrava {

std::string shownText(std::string_view text);

// Prints "titrava: MESSAGE" on a line of its own, with the characters a terminal would act on
// or hide shown escaped (shownText), so that quoted input can neither forge nor hide text.
void printError(std::ostream& err, std::string_view message);

}  // namespace titrava
