#pragma once
// Paths of the data files as committed, so that the tests judge what ships.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace titrava::testing {

inline std::filesystem::path ShippedFile(const char* name)
{
    return std::filesystem::path(TITRAVA_DATA_DIR) / name;
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace titrava::testing
