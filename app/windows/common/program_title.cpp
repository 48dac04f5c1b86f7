#include <windows/common/program_title.h>

#include <titrava/version.h>

#include <QCoreApplication>

namespace titrava {

QString programTitle()
{
    return QCoreApplication::translate("ProgramTitle", "The Titrava");
}

QString versionText()
{
    return QCoreApplication::translate("ProgramTitle", "Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

}  // namespace titrava
