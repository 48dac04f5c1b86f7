#include <windows/common/open_regular.h>

#include <logic/files/regular_file.h>

#include <QFileInfo>

#include <unistd.h>

namespace titrava {

bool openRegular(QFile& file)
{
    const OpenedFile opened = openRegularFile(QFile::encodeName(file.fileName()).toStdString());
    if (opened.fd < 0)
        return false;
    if (file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(opened.fd);
    return false;
}

bool isSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

}  // namespace titrava
