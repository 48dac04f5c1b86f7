// The element file as the program reads it: what is refused before reading, and what a
// loaded table lacks.
#include <logic/elements/element_loader.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace titrava {
namespace {

namespace fs = std::filesystem;

// A complete table: masses, names, symbols and groups for elements 1 to 118.
std::vector<std::vector<std::string>> completeRecords()
{
    std::vector<std::vector<std::string>> records = {
        {"Atomic mass"}, {"Name"}, {"Symbol"}, {"Group"}};
    for (int n = 1; n <= 118; ++n) {
        records[0].push_back(n == 8 ? "15.999" : std::to_string(2 * n) + ".5");
        records[1].push_back("Element" + std::to_string(n));
        records[2].push_back("E" + std::to_string(n));
        records[3].push_back(std::to_string(1 + n % 18));
    }
    return records;
}

std::string fileText(const std::vector<std::vector<std::string>>& records)
{
    std::string text;
    for (const auto& record : records) {
        text += "}\r\n";
        for (const auto& field : record)
            text += field + "\r\n";
    }
    return text;
}

class ElementFileChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("titrava-checks-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = dir_ / "elements.dat";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(std::string_view text) { std::ofstream(path_, std::ios::binary) << text; }
    std::string load()
    {
        Module1 m;
        const Result<void> r = loadElementFile(path_, m, nullptr, '.');
        return r ? std::string("loaded") : loadFailureText(path_.string(), r.failure());
    }

    fs::path dir_;
    fs::path path_;
};

struct FileCase {
    const char* what;
    std::function<std::string()> text;  // the file's bytes
    std::string message;                // after the file's name; "loaded" when none
};

TEST_F(ElementFileChecks, TableOfFiles)
{
    const std::string complete = fileText(completeRecords());
    const std::string noNames =
        "no record is headed \"Name\", so there are no names: the file may be incomplete\n";
    const std::string noSymbols =
        "no record is headed \"Symbol\", so there are no symbols: the file may be incomplete\n";
    const std::string noGroups = "no record is headed \"Group\", so there are no group numbers: "
                                 "the file may be incomplete";
    const FileCase cases[] = {
        {"complete", [&] { return complete; }, "loaded"},
        {"after a byte-order mark", [&] { return "\xEF\xBB\xBF" + complete; }, "loaded"},
        {"truncated in oxygen's mass",
         [&] { return complete.substr(0, complete.find("15.999") + 4); },
         "no atomic mass for elements 9 to 118: the file may be incomplete\n" + noNames +
             noSymbols + noGroups},
        {"half a file", [&] { return complete.substr(0, complete.size() / 2); },
         "no name for elements 72 to 118: the file may be incomplete\n" + noSymbols + noGroups},
        {"no group record",
         [&] {
             auto r = completeRecords();
             r.pop_back();
             return fileText(r);
         },
         noGroups},
        {"groups that are no whole numbers",
         [&] {
             auto r = completeRecords();
             r[3][26] = "8.5";
             r[3][27] = "";
             r[3][30] = "19";
             return fileText(r);
         },
         "no whole group number from 1 to 18 for elements 26, 27, 30"},
        {"a mass that is no number",
         [&] {
             auto r = completeRecords();
             r[0][5] = "(12)";
             return fileText(r);
         },
         "the atomic mass of element 5 is not a number"},
        {"a 1 MB name",
         [&] {
             auto r = completeRecords();
             r[1][26] = std::string(1 << 20, 'x');
             return fileText(r);
         },
         ", line 148: a line of 1048576 characters; a field holds at most 1000\n"
         "no name for elements 26 to 118: the file may be incomplete\n" +
             noSymbols + noGroups},
    };
    for (const auto& c : cases) {
        write(c.text());
        const std::string expected = c.message == "loaded" ? c.message
                                     : c.message[0] == ',' ? path_.string() + c.message
                                                           : path_.string() + ": " + c.message;
        EXPECT_EQ(load(), expected) << c.what;
    }
}

TEST_F(ElementFileChecks, WhatIsNoPlainFileOrTooLargeIsNotRead)
{
    const std::string prefix = path_.string() + ": ";

    fs::create_symlink("/dev/zero", path_);
    EXPECT_EQ(load(), prefix + "the file could not be read: it is a device");
    fs::remove(path_);

    std::ofstream(path_).close();
    fs::resize_file(path_, kMaxElementFileBytes + 1);
    EXPECT_EQ(load(), prefix + "the file is too large to be element data (4194305 bytes; at "
                               "most 4194304 are read)");
    fs::resize_file(path_, 20u << 20);
    EXPECT_EQ(load(), prefix + "the file is too large to be element data (20971520 bytes; at "
                               "most 4194304 are read)");
}

TEST_F(ElementFileChecks, APipeIsRefusedWithoutWaitingForAWriter)
{
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    auto loading = std::async(std::launch::async, [this] { return load(); });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the loader waits on the pipe";
        // A writer that comes and goes ends the reader's wait, so the test can finish.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    EXPECT_EQ(loading.get(), path_.string() + ": the file could not be read: it is a pipe");
}

TEST(checkElementTable, EmptyTable)
{
    EXPECT_EQ(checkElementTable(Module1{}, '.'), std::vector<std::string>{"no record was loaded"});
}

}  // namespace
}  // namespace titrava
