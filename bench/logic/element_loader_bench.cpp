// The loader against the least any loader must do: read the file and split it into lines.
#include <logic/elements/element_loader.h>
#include <logic/elements/element_table.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kTargetSize = 25 * 1024;

// A file shaped like elements.dat, grown to about 25 KB, that passes the loader's checks of
// the table: atomic masses, names and symbols first, then properties with some fields empty,
// and the group numbers last; CR LF line ends.
std::string elementFileText()
{
    std::string text;
    const auto record = [&text](const std::string& heading, const auto& field) {
        text += "}\r\n" + heading + "\r\n";
        for (int n = 1; n <= titrava::kElementCount; ++n)
            text += field(n) + "\r\n";
    };
    record("Atomic mass", [](int n) { return std::to_string(n * 2.0159); });
    record("Name", [](int n) { return std::string("Element ").append(std::to_string(n)); });
    record("Symbol", [](int n) { return std::string("E").append(std::to_string(n)); });
    const std::size_t groupRecord = 5 * titrava::kElementCount;
    for (int property = 0; text.size() + groupRecord < kTargetSize; ++property) {
        record(std::string("Property ").append(std::to_string(property)).append(" /unit"),
               [property](int n) {
                   return (n + property) % 13 == 0 ? std::string()
                                                   : std::to_string(n * 1.0079 + property);
               });
    }
    record("Group", [](int n) { return std::to_string(n % 18 + 1); });
    return text;
}

// The file of this run: runs at the same time (the test suite's, another build's) each write
// their own.
class BenchFile {
public:
    BenchFile()
        : path_(std::filesystem::temp_directory_path() /
                ("titrava-bench-elements-" + std::to_string(getpid()) + ".dat"))
    {
        std::ofstream(path_, std::ios::binary) << elementFileText();
    }
    ~BenchFile() { std::filesystem::remove(path_); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& benchFile()
{
    static const BenchFile file;
    return file.path();
}

std::vector<std::string> readAndSplitLines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(std::filesystem::file_size(path), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\r', start);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

void BM_ReadAndSplitLines(benchmark::State& state)
{
    const auto& path = benchFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndSplitLines(path));
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}

void BM_LoadElementFile(benchmark::State& state)
{
    const auto& path = benchFile();
    titrava::Module1 m;
    for (auto _ : state) {
        auto result = titrava::loadElementFile(path, m, nullptr, '.');
        if (!result.ok())
            state.SkipWithError(result.failure().message.c_str());
        benchmark::DoNotOptimize(m.RecordCount);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

}  // namespace

BENCHMARK(BM_ReadAndSplitLines);
BENCHMARK(BM_LoadElementFile);
