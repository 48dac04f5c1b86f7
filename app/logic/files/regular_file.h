#pragma once
// Opening a file for reading only when it is a regular file (links followed). A FIFO would
// block the program until someone writes to it and a device may never end, so either is
// refused; the check is made on what was opened, so nothing can be swapped in between.

#include <cstdio>
#include <string>

namespace titrava {

struct OpenedFile {
    int fd = -1;              // open for reading, blocking as usual; -1 when refused
    int error = 0;            // errno of a failed open
    bool notRegular = false;  // it opened, but is a FIFO, device, socket or folder
};

OpenedFile openRegularFile(const std::string& path);

// The same as a stdio stream; nullptr when refused, with errno set (ENXIO when not regular).
std::FILE* openRegularStream(const std::string& path);

}  // namespace titrava
