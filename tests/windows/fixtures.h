#pragma once
// The fixture files of tests/windows/data.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace titrava::testing {

inline QString fixtureFile(const QString& name)
{
    return QStringLiteral(TITRAVA_WINDOWS_FIXTURES "/") + name;
}

// The fixture files a program folder is to hold copies of: the element table unless told.
inline QStringList fixtures(const QStringList& names = {QStringLiteral("elements.dat")})
{
    QStringList files;
    for (const QString& name : names)
        files.append(fixtureFile(name));
    return files;
}

// Restores the number format of the tests when a case changes it.
class RegionalFormat {
public:
    explicit RegionalFormat(const QLocale& locale) { QLocale::setDefault(locale); }
    ~RegionalFormat() { QLocale::setDefault(QLocale::c()); }
    RegionalFormat(const RegionalFormat&) = delete;
    RegionalFormat& operator=(const RegionalFormat&) = delete;
};

}  // namespace titrava::testing
