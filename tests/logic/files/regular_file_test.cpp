// A file read by the program is opened only when it is a regular file: a FIFO or a device in
// its place is refused at once instead of blocking.
#include <logic/files/regular_file.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace titrava {
namespace {

namespace fs = std::filesystem;

class RegularFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("titrava-regular-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "plain") << "Fe 26\n";
        fs::create_symlink(folder_ / "plain", folder_ / "link");
        ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(RegularFile, OpensPlainFilesAndLinksToThem)
{
    for (const char* name : {"plain", "link"}) {
        std::FILE* stream = openRegularStream((folder_ / name).string());
        ASSERT_NE(stream, nullptr) << name;
        char line[8] = {};
        EXPECT_NE(std::fgets(line, sizeof line, stream), nullptr);
        EXPECT_STREQ(line, "Fe 26\n");
        std::fclose(stream);
    }
}

TEST_F(RegularFile, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    const fs::path fifo = folder_ / "fifo";
    // A child with an alarm: a FIFO with no writer would block the open for ever.
    EXPECT_EXIT(
        {
            ::alarm(10);
            bool refused = true;
            for (const std::string path : {fifo.string(), std::string("/dev/null"),
                                           std::string("/dev/zero"), folder_.string()}) {
                const OpenedFile opened = openRegularFile(path);
                refused = refused && opened.fd < 0 && opened.notRegular;
            }
            errno = 0;
            refused = refused && openRegularStream(fifo.string()) == nullptr && errno == ENXIO;
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RegularFile, AMissingFileKeepsItsReason)
{
    const OpenedFile opened = openRegularFile((folder_ / "absent").string());
    EXPECT_EQ(opened.fd, -1);
    EXPECT_EQ(opened.error, ENOENT);
    EXPECT_FALSE(opened.notRegular);
}

}  // namespace
}  // namespace titrava
