#include "element_loader_detail.h"
#include <logic/elements/element_loader.h>

#include <logic/elements/element_names.h>
#include <logic/elements/element_table.h>
#include <logic/files/regular_file.h>
#include <logic/text/translate.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

namespace titrava {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string cannotOpen(int error)
{
    return fillText(translate("Loader", "the file could not be opened: %1"),
                    {std::strerror(error)});
}

std::string cannotRead(int error)
{
    return fillText(translate("Loader", "the file could not be read: %1"), {std::strerror(error)});
}

std::string notPlain(std::filesystem::file_type type)
{
    using std::filesystem::file_type;
    switch (type) {
    case file_type::directory:
        return translate("Loader", "the file could not be read: it is a folder");
    case file_type::fifo:
        return translate("Loader", "the file could not be read: it is a pipe");
    case file_type::character:
    case file_type::block:
        return translate("Loader", "the file could not be read: it is a device");
    case file_type::socket:
        return translate("Loader", "the file could not be read: it is a socket");
    default:
        return translate("Loader", "the file could not be read: it is not a plain file");
    }
}

std::string tooLarge(std::uintmax_t size)
{
    return fillText(translate("Loader", "the file is too large to be element data (%1 bytes; at "
                                        "most %2 are read)"),
                    {std::to_string(size), std::to_string(kMaxElementFileBytes)});
}

// Only a regular file of a sane size is opened: a pipe would block the program for good
// and a device or a huge file would exhaust its memory.
std::optional<std::string> refuseBeforeReading(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return cannotOpen(ENOENT);
    if (ec)
        return cannotOpen(ec.value());
    if (!std::filesystem::is_regular_file(status))
        return notPlain(status.type());
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return cannotRead(ec.value());
    if (size > kMaxElementFileBytes)
        return tooLarge(size);
    return std::nullopt;
}

// Reads the whole file, never more than the limit (it may grow after it was measured); on
// failure returns the cause in plain words.
std::optional<std::string> readAll(const std::filesystem::path& path, std::vector<char>& out)
{
    if (auto refusal = refuseBeforeReading(path))
        return refusal;
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(openRegularStream(path.string()));
    if (!file)
        return cannotOpen(errno);
    char buffer[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        out.insert(out.end(), buffer, buffer + n);
        if (out.size() > kMaxElementFileBytes)
            return tooLarge(out.size());
        if (n < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return cannotRead(errno);
    return std::nullopt;
}

// A table that loaded at all is checked; its gaps follow any fault that stopped the load.
Result<void> withTableGaps(const Result<void>& loaded, const Module1& m, char separator)
{
    const std::vector<std::string> gaps =
        m.RecordCount == 0 ? std::vector<std::string>() : checkElementTable(m, separator);
    if (gaps.empty())
        return loaded;
    Failure failure = loaded ? fail(gaps.front()) : loaded.failure();
    for (std::size_t i = loaded ? 1 : 0; i < gaps.size(); ++i)
        failure.message += "\n" + gaps[i];
    return failure;
}

}  // namespace

Result<void> loadElementFile(const std::filesystem::path& path, Module1& m, LoadObserver* observer,
                             char decimalSeparator)
{
    detail::reportPhase(observer, LoadPhase::PleaseWait);
    if (observer)
        observer->busy(true);
    std::vector<char> bytes;
    const auto failure = readAll(path, bytes);
    if (observer)
        observer->busy(false);
    if (failure) {
        m.ElementTable.clear();
        m.RecordCount = 0;
        findRecords(m);
        // The status bar still runs to "Ready": the program goes on with an empty table.
        for (auto p : {LoadPhase::ReadingFile, LoadPhase::CreatingDataArray, LoadPhase::SetTooltips,
                       LoadPhase::Ready})
            detail::reportPhase(observer, p);
        return fail(*failure);
    }
    const Result<void> loaded =
        detail::buildTableReporting(std::string_view(bytes.data(), bytes.size()), m, observer);
    return withTableGaps(loaded, m, decimalSeparator);
}

void countTableCreation(Module1& m)
{
    if (m.DatabaseLoadCount < std::numeric_limits<std::int16_t>::max())
        ++m.DatabaseLoadCount;
}

std::string elementToolTip(const Module1& m, int n)
{
    return shownElementName(m, n) + ", " + std::to_string(n);
}

}  // namespace titrava
