#include <titrava/windows/text_bridge.h>

#include <QLocale>

namespace titrava {

char regionalDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::string userLanguage()
{
    return QLocale().name().toStdString();
}

}  // namespace titrava
