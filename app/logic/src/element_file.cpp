#include "element_loader_detail.h"
#include <titrava/logic/element_loader.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace titrava {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the whole file; on failure returns the cause in plain words.
std::optional<std::string> readAll(const std::filesystem::path& path, std::vector<char>& out)
{
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::string("the file could not be opened: ") + std::strerror(errno);
    char buffer[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        out.insert(out.end(), buffer, buffer + n);
        if (n < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return std::string("the file could not be read: ") + std::strerror(errno);
    return std::nullopt;
}

}  // namespace

LoadResult LoadElementFile(const std::filesystem::path& path, Module1& m, LoadObserver* observer)
{
    const std::string name = path.string();
    detail::ReportPhase(observer, LoadPhase::PleaseWait);
    if (observer)
        observer->busy(true);
    std::vector<char> bytes;
    const auto failure = readAll(path, bytes);
    if (observer)
        observer->busy(false);
    if (failure) {
        m.ElementTable.clear();
        m.RecordCount = 0;
        // The status bar still runs to "Ready": the program goes on with an empty table.
        for (auto p : {LoadPhase::ReadingFile, LoadPhase::CreatingDataArray, LoadPhase::SetTooltips,
                       LoadPhase::Ready})
            detail::ReportPhase(observer, p);
        return LoadResult{LoadDiagnostic{name, 0, *failure}};
    }
    return detail::BuildTableReporting(std::string_view(bytes.data(), bytes.size()), name, m,
                                       observer);
}

LoadStepResult RunTableLoadStep(const std::filesystem::path& path, Module1& m,
                                LoadObserver* observer)
{
    LoadStepResult step;
    if (m.DatabaseLoadCount == 0) {
        step.loaded = true;
        step.load = LoadElementFile(path, m, observer);
    } else {
        detail::ReportPhase(observer, LoadPhase::Ready);
    }
    // Only zero or not matters; saturate so that it can never wrap back to zero.
    if (m.DatabaseLoadCount < std::numeric_limits<std::int16_t>::max())
        ++m.DatabaseLoadCount;
    return step;
}

std::string ElementToolTip(const Module1& m, int n)
{
    return std::string(m.ElementTable.text(1, n)) + ", " + std::to_string(n);
}

}  // namespace titrava
