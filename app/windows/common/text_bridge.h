#pragma once
// Bridges between Qt texts and the logic's plain strings.

#include <QString>
#include <string>
#include <string_view>

namespace titrava {

// The user's decimal separator; the point when the region's is not a single byte.
char regionalDecimalSeparator();

// The language the program speaks ("de", "en"), for texts a data file gives per language.
std::string userLanguage();

inline QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A refusal as a window shows it: what it quotes of the user's input with control and
// invisible characters escaped, as the command line's messages show them.
QString refusalText(std::string_view message);

inline std::string plainText(const QString& text)
{
    return text.toStdString();
}

}  // namespace titrava
