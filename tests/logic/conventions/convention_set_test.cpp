#include <logic/conventions/convention_set.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace titrava {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<fs::path>;

TEST(ConventionFolders, ShippedFirstThenTheSystemPathFromLeastToMostImportant)
{
    const struct {
        const char* xdgConfigDirs;
        Folders folders;
    } cases[] = {
        {"", {"/opt/titrava/conventions", "/etc/xdg/titrava/conventions"}},
        {"/etc/xdg", {"/opt/titrava/conventions", "/etc/xdg/titrava/conventions"}},
        {"/etc/school:/etc/xdg",
         {"/opt/titrava/conventions", "/etc/xdg/titrava/conventions",
          "/etc/school/titrava/conventions"}},
        // Relative and empty entries are not folders of the path.
        {"etc:/srv/conf::./x", {"/opt/titrava/conventions", "/srv/conf/titrava/conventions"}},
        {"relative", {"/opt/titrava/conventions", "/etc/xdg/titrava/conventions"}},
        {"/srv/conf:/srv/conf", {"/opt/titrava/conventions", "/srv/conf/titrava/conventions"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(conventionFolders("/opt/titrava", c.xdgConfigDirs), c.folders) << c.xdgConfigDirs;
}

// A shipped folder and a school's system folder, as a test makes them.
class ConventionFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() /
                ("titrava-conventions-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(shipped());
        fs::create_directories(system());
        write(shipped(), "iupac.convention", "name = iupac\ntitle = IUPAC\n");
        write(shipped(), "school-whole.convention",
              "name = school-whole\nmasses = whole numbers\nAr(Cl) = 35.5\nAr(Cu) = 63.5\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path shipped() const { return root_ / "program" / "conventions"; }
    fs::path system() const { return root_ / "xdg" / "titrava" / "conventions"; }
    static void write(const fs::path& folder, const char* name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    static std::vector<std::string> names(const LoadedConventions& loaded)
    {
        std::vector<std::string> out;
        for (const auto& c : loaded.conventions)
            out.push_back(c.name);
        return out;
    }
    fs::path root_;
};

TEST_F(ConventionFolder, ASchoolsFileSetsTheDefaultAndAUsersChoiceGoesOverIt)
{
    write(system(), "st-aidans.convention",
          "name = st-aidans\nmasses = whole numbers\nAr(Cl) = 35.5\nvolumes = ml and l\n");
    const auto loaded =
        loadConventions(conventionFolders(root_ / "program", (root_ / "xdg").string()));
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_EQ(names(loaded), (std::vector<std::string>{"iupac", "school-whole", "st-aidans"}));

    // The school's titrava.conf names its convention; a user who chose none gets it.
    const auto schools = chooseConvention(loaded, "st-aidans");
    ASSERT_TRUE(schools.ok()) << schools.failure().message;
    EXPECT_EQ(schools->volumeUnits, VolumeUnits::Millilitres);
    EXPECT_EQ(schools->file, system() / "st-aidans.convention");
    // A user's own choice reads over the school's default.
    const auto users = chooseConvention(loaded, "school-whole");
    ASSERT_TRUE(users.ok());
    EXPECT_EQ(users->massOverrides.at(29), "63.5");
    // With no choice anywhere, the default.
    const auto none = chooseConvention(loaded, "");
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none->name, "iupac");
    EXPECT_EQ(none->file, shipped() / "iupac.convention");
}

TEST_F(ConventionFolder, ASchoolsFileReplacesAShippedOneOfTheSameName)
{
    write(system(), "whole.convention", "name = school-whole\nmasses = whole numbers\n");
    const auto loaded = loadConventions({shipped(), system()});
    EXPECT_TRUE(loaded.messages.empty());
    const auto chosen = chooseConvention(loaded, "school-whole");
    ASSERT_TRUE(chosen.ok());
    EXPECT_EQ(chosen->file, system() / "whole.convention");
    EXPECT_TRUE(chosen->massOverrides.empty());
}

TEST_F(ConventionFolder, AMalformedFileIsSkippedWithItsFileLineAndCauseAndTheRestLoad)
{
    write(system(), "broken.convention", "name = broken\nmolar volume = 24,0\n");
    write(system(), "nameless.convention", "# no name here\n");
    write(system(), "ok.convention", "name = ok\n");
    const auto loaded = loadConventions({shipped(), system()});
    EXPECT_EQ(loaded.messages,
              (std::vector<std::string>{
                  (system() / "broken.convention").string() +
                      ", line 2: \"24,0\" is not a number; write it with digits and a decimal "
                      "point, as 24.0",
                  (system() / "nameless.convention").string() +
                      ": the file gives no name; add a line such as \"name = my-school\""}));
    EXPECT_EQ(names(loaded), (std::vector<std::string>{"iupac", "ok", "school-whole"}));
}

TEST_F(ConventionFolder, TheSameNameTwiceInOneFolderKeepsTheFirstFile)
{
    write(system(), "a.convention", "name = ours\ntitle = first\n");
    write(system(), "b.convention", "name = ours\ntitle = second\n");
    const auto loaded = loadConventions({shipped(), system()});
    EXPECT_EQ(loaded.messages,
              (std::vector<std::string>{(system() / "b.convention").string() +
                                        ": skipped, since a.convention in the same folder is "
                                        "named \"ours\" too"}));
    const auto chosen = chooseConvention(loaded, "ours");
    ASSERT_TRUE(chosen.ok());
    EXPECT_EQ(chosen->title, "first");
}

TEST_F(ConventionFolder, OnlyConventionFilesAreRead)
{
    write(system(), "notes.txt", "not a convention\n");
    write(system(), "ours.convention~", "an editor's backup\n");
    write(system(), ".convention", "name = hidden\n");
    fs::create_directory(system() / "old");
    write(system() / "old", "older.convention", "name = older\n");
    const auto loaded = loadConventions({shipped(), system(), root_ / "absent"});
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_EQ(names(loaded), (std::vector<std::string>{"iupac", "school-whole"}));
}

TEST_F(ConventionFolder, TheDefaultIsBuiltInWhenNoFileGivesIt)
{
    const auto loaded = loadConventions({root_ / "absent"});
    EXPECT_EQ(names(loaded), std::vector<std::string>{"iupac"});
    const auto chosen = chooseConvention(loaded, "");
    ASSERT_TRUE(chosen.ok());
    EXPECT_EQ(chosen->molarVolumeText, "24.0");
    EXPECT_TRUE(chosen->file.empty());
}

TEST_F(ConventionFolder, WithNoSettingTheLanguageChoosesItsSchoolsUnitsAndASettingWins)
{
    write(shipped(), "iupac-litres.convention", "name = iupac-litres\nvolumes = mL and mol/L\n");
    write(shipped(), "iupac-litres-fr.convention",
          "name = iupac-litres-fr\nvolumes = mL and mol·L-1\n");
    const auto loaded = loadConventions({shipped()});
    ASSERT_TRUE(loaded.messages.empty());
    const struct {
        const char* setting;
        const char* language;
        const char* chosen;
    } cases[] = {
        {"", "de_DE.UTF-8", "iupac-litres"},
        {"", "es", "iupac-litres"},
        {"", "nb_NO", "iupac-litres"},
        {"", "nn", "iupac-litres"},
        {"", "fr_CA", "iupac-litres-fr"},
        {"", "en_GB", "iupac"},
        {"", "", "iupac"},
        {"", "dek", "iupac"},
        // A school's or a user's setting goes over the language.
        {"school-whole", "de", "school-whole"},
        {"iupac", "fr", "iupac"},
    };
    for (const auto& c : cases) {
        const auto chosen = chooseConvention(loaded, c.setting, c.language);
        ASSERT_TRUE(chosen.ok()) << c.language;
        EXPECT_EQ(chosen->name, c.chosen) << c.setting << " " << c.language;
    }
    // Where the language's convention is not installed, the default stands in quietly.
    const auto bare = loadConventions({root_ / "absent"});
    const auto chosen = chooseConvention(bare, "", "de");
    ASSERT_TRUE(chosen.ok());
    EXPECT_EQ(chosen->name, "iupac");
    EXPECT_FALSE(chooseConvention(loaded, "st-aidans", "de").ok());
}

TEST_F(ConventionFolder, AnUnknownNameListsTheNamesKnown)
{
    const auto loaded = loadConventions({shipped()});
    const auto chosen = chooseConvention(loaded, "school-halves");
    ASSERT_FALSE(chosen.ok());
    EXPECT_EQ(chosen.failure().message,
              "no convention is named \"school-halves\"; the conventions known are iupac, "
              "school-whole");
}

}  // namespace
}  // namespace titrava
