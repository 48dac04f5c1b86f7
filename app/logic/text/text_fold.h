#pragma once
// Texts compared without regard to case, in the alphabets element names are written in.

#include <string>
#include <string_view>

namespace titrava {

// The UTF-8 text with capitals made small: ASCII, Latin-1 and Latin Extended-A, Greek and
// Cyrillic ("Ósmio" is "ósmio", "ЖЕЛЕЗО" "железо"); a Greek final sigma is a sigma, so
// "ΣΊΔΗΡΟΣ" and "σίδηρος" fold alike. Other characters, and bytes that are not UTF-8, stay.
std::string foldCase(std::string_view text);

}  // namespace titrava
