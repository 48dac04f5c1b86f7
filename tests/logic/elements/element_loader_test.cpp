#include <logic/elements/element_loader.h>
#include <logic/elements/element_table.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace titrava {
namespace {

std::string joined(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n")
{
    std::string s;
    for (const auto line : lines) {
        s += line;
        s += end;
    }
    return s;
}

struct Recorder : LoadObserver {
    std::vector<std::string> events;
    void phase(LoadPhase, std::string_view text) override { events.emplace_back(text); }
    void busy(bool on) override { events.emplace_back(on ? "busy on" : "busy off"); }
};

Result<void> load(std::string_view bytes, Module1& m)
{
    return loadElementTable(bytes, m, nullptr);
}

// What the program tells of a failed load of `file`; empty when it loaded.
std::string told(const Result<void>& r, std::string_view file = "elements.dat")
{
    return r ? std::string() : loadFailureText(file, r.failure());
}

TEST(ElementLoader, ExampleFileFillsRecordsAndFields)
{
    Module1 m;
    const auto r =
        load(joined({"}", "Atomic mass", "1.00794", "", "6.941", "}", "Name", "Hydrogen"}), m);
    ASSERT_TRUE(r.ok()) << told(r);
    EXPECT_EQ(m.RecordCount, 2);
    EXPECT_EQ(m.ElementTable.text(0, 0), "Atomic mass");
    EXPECT_EQ(m.ElementTable.text(0, 1), "1.00794");
    EXPECT_FALSE(m.ElementTable.has(0, 2));
    EXPECT_EQ(m.ElementTable.text(0, 3), "6.941");
    EXPECT_FALSE(m.ElementTable.has(0, 4));
    EXPECT_EQ(m.ElementTable.text(1, 0), "Name");
    EXPECT_EQ(m.ElementTable.text(1, 1), "Hydrogen");
    EXPECT_FALSE(m.ElementTable.has(2, 0));
}

TEST(ElementLoader, FullRecordsFillFieldsZeroTo118)
{
    std::string file;
    for (int record = 0; record < 3; ++record) {
        file += "}\r\nheading " + std::to_string(record) + "\r\n";
        for (int n = 1; n <= 118; ++n)
            file += std::to_string(record * 1000 + n) + "\r\n";
    }
    Module1 m;
    ASSERT_TRUE(load(file, m).ok());
    EXPECT_EQ(m.RecordCount, 3);
    EXPECT_EQ(m.ElementTable.text(2, 0), "heading 2");
    EXPECT_EQ(m.ElementTable.text(1, 1), "1001");
    EXPECT_EQ(m.ElementTable.text(2, 118), "2118");
    EXPECT_FALSE(m.ElementTable.has(2, 119));
}

struct GrammarCase {
    const char* what;
    std::string file;
    int records;
    std::vector<std::tuple<int, int, std::string>> cells;  // record, field, text
    std::vector<std::pair<int, int>> empty;
};

TEST(ElementLoader, LineGrammar)
{
    const GrammarCase cases[] = {
        {"empty lines before the first separator are ignored",
         joined({"", "", "}", "A"}),
         1,
         {{0, 0, "A"}},
         {}},
        {"an empty line keeps its field number",
         joined({"}", "H", "1", "", "3"}),
         1,
         {{0, 1, "1"}, {0, 3, "3"}},
         {{0, 2}}},
        {"blanks are kept", joined({"}", "  padded \t"}), 1, {{0, 0, "  padded \t"}}, {}},
        {"two separators in a row give an empty record",
         joined({"}", "A", "}", "}", "C"}),
         3,
         {{0, 0, "A"}, {2, 0, "C"}},
         {{1, 0}, {1, 1}}},
        {"CR alone ends a line", joined({"}", "A", "B"}, "\r"), 1, {{0, 0, "A"}, {0, 1, "B"}}, {}},
        {"CR and CR LF mixed", "}\rA\r\nB\rC", 1, {{0, 0, "A"}, {0, 1, "B"}, {0, 2, "C"}}, {}},
        {"a lone LF stays in the text", "}\r\nA\nB\r\nC\r\n", 1, {{0, 0, "A\nB"}, {0, 1, "C"}}, {}},
        {"the last line needs no line end", "}\r\nA\r\nlast", 1, {{0, 1, "last"}}, {}},
        {"CR CR gives an empty line", "}\r\r\nA", 1, {{0, 1, "A"}}, {{0, 0}}},
        {"empty lines at the end store nothing",
         joined({"}", "A", "", "", ""}),
         1,
         {{0, 0, "A"}},
         {{0, 1}, {0, 3}}},
        {"empty lines beyond field 120 do no harm",
         "}\r\n" + std::string(200, '\r') + "}\r\nB",
         2,
         {{1, 0, "B"}},
         {}},
        {"bytes other than line ends are stored as read",
         std::string("}\r\n\xe9t\0a\t", 8),
         1,
         {{0, 0, std::string("\xe9t\0a\t", 5)}},
         {}},
    };
    for (const auto& c : cases) {
        Module1 m;
        const auto r = load(c.file, m);
        EXPECT_TRUE(r.ok()) << c.what << ": " << told(r);
        EXPECT_EQ(m.RecordCount, c.records) << c.what;
        for (const auto& [record, field, text] : c.cells)
            EXPECT_EQ(m.ElementTable.text(record, field), text)
                << c.what << " at " << record << "," << field;
        for (const auto& [record, field] : c.empty)
            EXPECT_FALSE(m.ElementTable.has(record, field))
                << c.what << " at " << record << "," << field;
    }
}

std::string recordsWithFields(int records, int fields)
{
    std::string file;
    for (int r = 0; r < records; ++r) {
        file += "}\r\n";
        for (int f = 0; f < fields; ++f)
            file += "v\r\n";
    }
    return file;
}

struct FaultCase {
    const char* what;
    std::string file;
    std::string message;
    int records;  // loaded before the fault
};

TEST(ElementLoader, MalformedFilesGiveDiagnosticAndKeepWhatLoaded)
{
    const FaultCase cases[] = {
        {"empty file", "",
         "elements.dat: the file holds no separator line \"}\", so no record "
         "was loaded",
         0},
        {"text before the first separator", joined({"", "Atomic mass", "}"}),
         "elements.dat, line 2: text before the first separator line \"}\"", 0},
        {"characters after the separator", joined({"}", "A", "} x", "B"}),
         "elements.dat, line 3: characters after \"}\" on a separator line", 1},
        {"separator inside a field line", joined({"}", "A", "a}b"}),
         "elements.dat, line 3: a field line holds \"}\", which only a separator line may", 1},
        {"42nd record", recordsWithFields(42, 1),
         "elements.dat, line 83: more than 41 records; the table holds records 0 to 40", 41},
        {"122nd field line", recordsWithFields(1, 122),
         "elements.dat, line 123: record 0 has more than 121 field lines; the table holds "
         "fields 0 to 120",
         1},
        {"line feeds alone", joined({"}", "Atomic mass", "1.00794"}, "\n"),
         "elements.dat, line 1: characters after \"}\" on a separator line (the file's lines "
         "end in line feeds alone; lines must end in a carriage return, with or without a "
         "line feed)",
         0},
        {"a stray line feed after a separator", "}\r\nA\r\n}\nB\r\n",
         "elements.dat, line 3: characters after \"}\" on a separator line (the line holds a "
         "line feed without a carriage return before it)",
         1},
    };
    for (const auto& c : cases) {
        Module1 m;
        const auto r = load(c.file, m);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(told(r), c.message) << c.what;
        EXPECT_EQ(m.RecordCount, c.records) << c.what;
    }
}

TEST(ElementLoader, FaultKeepsCellsLoadedBeforeIt)
{
    Module1 m;
    const auto r = load(joined({"}", "Atomic mass", "1.00794", "}", "Name", "}oops", "x"}), m);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().line, 6u);
    EXPECT_EQ(m.RecordCount, 2);
    EXPECT_EQ(m.ElementTable.text(0, 1), "1.00794");
    EXPECT_EQ(m.ElementTable.text(1, 0), "Name");
    EXPECT_FALSE(m.ElementTable.has(1, 1));
}

TEST(ElementLoader, FilesBeyond32766CharactersLoad)
{
    std::string file;
    for (int r = 0; r < 23; ++r) {
        file += "}\r\nproperty " + std::to_string(r) + "\r\n";
        for (int n = 1; n <= 118; ++n)
            file += "12345.678 (approximately)\r\n";
    }
    ASSERT_GT(file.size(), 32766u);
    Module1 m;
    ASSERT_TRUE(load(file, m).ok());
    EXPECT_EQ(m.RecordCount, 23);
    EXPECT_EQ(m.ElementTable.text(22, 118), "12345.678 (approximately)");
}

TEST(ElementLoader, LoadingAgainReplacesTheWholeTable)
{
    Module1 m;
    ASSERT_TRUE(load(joined({"}", "A", "1", "}", "B"}), m).ok());
    ASSERT_TRUE(load(joined({"}", "C"}), m).ok());
    EXPECT_EQ(m.RecordCount, 1);
    EXPECT_EQ(m.ElementTable.text(0, 0), "C");
    EXPECT_FALSE(m.ElementTable.has(0, 1));
    EXPECT_FALSE(m.ElementTable.has(1, 0));
}

TEST(ElementLoader, ReportsPhasesInOrder)
{
    const std::vector<std::string> expected = {
        "Please wait, reading data", "busy on",      "busy off", "Reading file",
        "Creating data array",       "Set tooltips", "Ready"};
    Module1 m;
    Recorder fromBytes;
    (void)loadElementTable(joined({"}", "A"}), m, &fromBytes);
    EXPECT_EQ(fromBytes.events, expected);
    Recorder fromBadBytes;
    (void)loadElementTable("text", m, &fromBadBytes);
    EXPECT_EQ(fromBadBytes.events, expected);
    Recorder missing;
    (void)loadElementFile("/nonexistent/elements.dat", m, &missing, '.');
    EXPECT_EQ(missing.events, expected) << "the status bar must not stay on the wait text";
}

class ElementFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("titrava-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "elements.dat";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(std::string_view text) { std::ofstream(path_, std::ios::binary) << text; }

    std::filesystem::path dir_;
    std::filesystem::path path_;
};

TEST_F(ElementFile, MissingFileGivesDiagnosticAndEmptyTable)
{
    Module1 m;
    m.ElementTable.set(0, 0, "stale");
    m.RecordCount = 1;
    const auto r = loadElementFile(path_, m, nullptr, '.');
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(told(r, path_.string()),
              path_.string() + ": the file could not be opened: No such file or directory");
    EXPECT_EQ(m.RecordCount, 0);
    EXPECT_FALSE(m.ElementTable.has(0, 0));
}

TEST_F(ElementFile, DirectoryInsteadOfFileGivesDiagnostic)
{
    std::filesystem::create_directory(path_);
    Module1 m;
    const auto r = loadElementFile(path_, m, nullptr, '.');
    ASSERT_FALSE(r.ok());
    EXPECT_NE(told(r).find("could not be"), std::string::npos) << told(r);
}

TEST_F(ElementFile, ATableWithGapsStaysLoadedAndTheFirstGapComesFirst)
{
    write(joined({"}", "Atomic mass", "1.00794", "}", "Name", "Hydrogen"}));
    Module1 m;
    Recorder phases;
    const auto r = loadElementFile(path_, m, &phases, '.');
    ASSERT_FALSE(r.ok()) << "two elements only: the checks name the gaps";
    const std::string& message = r.failure().message;
    EXPECT_EQ(message.substr(0, message.find('\n')),
              "no atomic mass for elements 2 to 118: the file may be incomplete");
    EXPECT_EQ(phases.events.front(), "Please wait, reading data");
    EXPECT_EQ(phases.events.back(), "Ready");
    EXPECT_EQ(m.RecordCount, 2);
    EXPECT_EQ(elementName(m, 1), "Hydrogen");
}

TEST(countTableCreation, NeverWrapsBackToZero)
{
    Module1 m;
    countTableCreation(m);
    EXPECT_EQ(m.DatabaseLoadCount, 1);
    m.DatabaseLoadCount = 32767;
    countTableCreation(m);
    EXPECT_EQ(m.DatabaseLoadCount, 32767);
}

TEST(elementToolTip, NameCommaNumber)
{
    Module1 m;
    ASSERT_TRUE(load(joined({"}", "Atomic mass", "}", "Name", "Hydrogen", "", "Lithium"}), m).ok());
    EXPECT_EQ(elementToolTip(m, 1), "Hydrogen, 1");
    EXPECT_EQ(elementToolTip(m, 2), ", 2") << "an element without a name";
    EXPECT_EQ(elementToolTip(m, 3), "Lithium, 3");
    EXPECT_EQ(elementToolTip(m, kElementCount), ", 118");
}

}  // namespace
}  // namespace titrava
