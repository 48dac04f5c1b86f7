#pragma once
// Bridges between Qt texts and the logic's plain strings.

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

class QLineEdit;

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

// A line field, and a table cell's editor, keep only the first maxLength characters of a paste
// and say nothing. A text that long has lost the rest, so it is not what was pasted: it is not
// used, and the field's message says so.
inline constexpr int kLineFieldLimit = 32767;  // QLineEdit's maxLength unless one is set
inline bool cutAtLimit(const QString& text, int limit = kLineFieldLimit)
{
    return text.size() >= limit;
}
// Whether any of the fields holds a paste cut at its maxLength.
bool anyCutAtLimit(std::initializer_list<const QLineEdit*> fields);
QString cutAtLimitText(int limit = kLineFieldLimit);

inline std::string plainText(const QString& text)
{
    return text.toStdString();
}

}  // namespace titrava
