#pragma once
// Writing a whole file or nothing: the bytes go to a temporary file in the target's folder,
// which replaces the target only once every byte is written. A full disk or a folder that
// cannot be written leaves the target as it was.
//
// A symbolic link is written through: the file it names is replaced in that file's own folder
// and the link stays; a link to nothing creates the file it names. A target that is no plain
// file (a terminal, a pipe, /dev/null, /dev/stdout) is written into as it is, never replaced.
// The name "-" alone is standard output. A replaced file keeps its mode and, where the writer
// may, its owner; a file the user may not write is refused and left alone. The temporary has
// no name while it is written where the file system allows, and a short one otherwise, so
// that any name the file system takes will do; one left by a writer that died is removed by
// the next write into its folder.

#include <logic/numbers/result.h>

#include <filesystem>
#include <span>
#include <string_view>

namespace titrava {

// Why the file was not written, in plain words that name it: "Cannot write F: the disk is full".
Result<void> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Several files written all or none: each replaced file's bytes are in place beside it before
// the first is replaced, so that one that cannot be written leaves every other as it was.
// Standard output and other targets written into come last, once the files are in place.
struct FileBytes {
    std::filesystem::path target;
    std::string_view bytes;
};
Result<void> writeFilesAtomically(std::span<const FileBytes> files);

// The same for a file that is the program's own (a cache): it is only ever a regular file. A
// link, a FIFO or a device in its place is replaced by the file, so that nothing is written
// through the link or blocks on the FIFO; a folder there is refused.
Result<void> writeOwnFile(const std::filesystem::path& target, std::string_view bytes);

// For tests: called with the temporary's path once it holds every byte, just before it
// replaces the target. Null: none.
using BeforeReplaceHook = void (*)(const std::filesystem::path& temporary);
void setBeforeReplaceHook(BeforeReplaceHook hook);

}  // namespace titrava
