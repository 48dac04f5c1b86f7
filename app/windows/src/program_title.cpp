#include <titrava/windows/program_title.h>

#include <titrava/version.h>

namespace titrava {

QString versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

}  // namespace titrava
