#include <logic/files/regular_file.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace titrava {

OpenedFile openRegularFile(const std::string& path)
{
    OpenedFile opened;
    // Without O_NONBLOCK the open of a FIFO itself waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        opened.error = errno;
        opened.notRegular = true;
        ::close(fd);
        return opened;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.fd = fd;
    return opened;
}

std::FILE* openRegularStream(const std::string& path)
{
    const OpenedFile opened = openRegularFile(path);
    if (opened.fd < 0) {
        errno = opened.notRegular ? ENXIO : opened.error;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(opened.fd, "rb");
    if (stream == nullptr)
        ::close(opened.fd);
    return stream;
}

}  // namespace titrava
