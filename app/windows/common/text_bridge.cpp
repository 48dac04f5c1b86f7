#include <windows/common/text_bridge.h>

#include <logic/text/shown_text.h>

#include <windows/common/language.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace titrava {

QString refusalText(std::string_view message)
{
    return qtText(shownText(message));
}

bool anyCutAtLimit(std::initializer_list<const QLineEdit*> fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const QLineEdit* field) {
        return cutAtLimit(field->text(), field->maxLength());
    });
}

QString cutAtLimitText(int limit)
{
    return QCoreApplication::translate("Fields",
                                       "The paste was cut at %1 characters, so it is not used.")
        .arg(QLocale().toString(limit));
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
