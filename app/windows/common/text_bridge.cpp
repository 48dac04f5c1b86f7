#include <windows/common/text_bridge.h>

#include <logic/text/shown_text.h>

#include <windows/common/language.h>

#include <QLocale>

namespace titrava {

QString refusalText(std::string_view message)
{
    return qtText(shownText(message));
}

char regionalDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::string userLanguage()
{
    return currentLanguage().toStdString();
}

}  // namespace titrava
