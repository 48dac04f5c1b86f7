#pragma once
// Bridges between Qt texts and the logic's plain strings.

#include <QString>
#include <string>
#include <string_view>

namespace titrava {

// The user's decimal separator; the point when the region's is not a single byte.
char regionalDecimalSeparator();

// The user's language as a locale names it ("de_DE"), for texts a data file gives per language.
std::string userLanguage();

inline QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string plainText(const QString& text)
{
    return text.toStdString();
}

}  // namespace titrava
