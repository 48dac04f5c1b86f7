#pragma once
// The fixture files of tests/windows/data.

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

}  // namespace titrava::testing
