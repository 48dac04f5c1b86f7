// The files of --plot and --table-csv, written by the program as built, read back by an
// independent CSV parser, an image reader and an XML reader.
#include "csv_reader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace titrava::testing {
namespace {

class PlotFiles : public ::testing::Test {
protected:
    // Runs the program with no display; its exit status.
    int run(const QStringList& arguments, const QString& program = QStringLiteral(PROGRAM))
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(program, arguments);
        process.waitForFinished(60000);
        output = process.readAllStandardOutput();
        errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    std::string bytes(const char* name) const
    {
        QFile f(file(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }

    // The program and its chart library copied into a folder of their own beside `elements`;
    // the copied program.
    QString programWith(const QString& elements)
    {
        const QDir built = QFileInfo(QStringLiteral(PROGRAM)).dir();
        const QDir own(programFolder.path());
        for (const char* name : {"titrava", "libKurvex.so"})
            EXPECT_TRUE(QFile::copy(built.filePath(QString::fromLatin1(name)),
                                    own.filePath(QString::fromLatin1(name))))
                << name;
        EXPECT_TRUE(QFile::copy(elements, own.filePath(QStringLiteral("elements.dat"))));
        return own.filePath(QStringLiteral("titrava"));
    }

    QTemporaryDir folder;
    QTemporaryDir programFolder;
    QByteArray output;
    QString errors;
};

// Plot runs with a segment between each two neighbours that both have a value: what the
// chart draws as one stroke each.
int segmentRuns(const CsvRows& rows, const std::string& series)
{
    int runs = 0;
    int length = 0;
    for (const auto& row : rows) {
        const bool present = row[0] == series && !row[5].empty();
        if (present && ++length == 2)
            ++runs;
        if (!present && row[0] == series)
            length = 0;
    }
    return runs;
}

// The strokes of each colour: polylines, paths and lines under a group that sets the colour.
std::map<QString, int> strokesByColour(const QByteArray& svg, QString* error)
{
    std::map<QString, int> strokes;
    QXmlStreamReader xml(svg);
    std::vector<QString> colours{QString()};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto stroke = xml.attributes().value(QStringLiteral("stroke"));
            colours.push_back(stroke.isEmpty() ? colours.back() : stroke.toString());
            const auto name = xml.name();
            if (name == QStringLiteral("polyline") || name == QStringLiteral("path") ||
                name == QStringLiteral("line"))
                ++strokes[colours.back()];
        } else if (xml.isEndElement()) {
            colours.pop_back();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return strokes;
}

TEST_F(PlotFiles, IronAndMeltingPoint)
{
    ASSERT_EQ(run({"--plot", "Melting point /K", "--element", "Fe", "--png", file("fe.png"),
                   "--svg", file("fe.svg"), "--csv", file("fe.csv")}),
              0)
        << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();

    const CsvRows rows = ParseCsv(bytes("fe.csv"));
    ASSERT_EQ(rows.size(), 1u + 20u + 4u);  // argon to rubidium, then iron to hassium
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Series", "Point", "Atomic number", "Symbol",
                                                 "Name", "Melting point /K", "Stored text"}));
    EXPECT_EQ(rows[9], (std::vector<std::string>{"Period 4", "9", "26", "Fe", "Iron", "1811", ""}));
    EXPECT_EQ(rows[21], (std::vector<std::string>{"Group 8", "1", "26", "Fe", "Iron", "1811", ""}));
    EXPECT_EQ(rows[24], (std::vector<std::string>{"Group 8", "4", "108", "Hs", "Hassium", "", ""}));

    QString error;
    const auto strokes = strokesByColour(QByteArray::fromStdString(bytes("fe.svg")), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(strokes.at(QStringLiteral("#0000ff")),
              segmentRuns(rows, "Period 4") + segmentRuns(rows, "Group 8"));
}

// Speed of sound has gaps in period 4 (a lone point among them): each run between gaps is a
// stroke of its own.
TEST_F(PlotFiles, SvgHoldsOneStrokePerSegmentRun)
{
    ASSERT_EQ(run({"--plot", "Speed of sound /m s-1", "--element", "26", "--svg", file("gaps.svg"),
                   "--csv", file("gaps.csv")}),
              0)
        << errors.toStdString();
    const CsvRows rows = ParseCsv(bytes("gaps.csv"));
    const int runs = segmentRuns(rows, "Period 4") + segmentRuns(rows, "Group 8");
    ASSERT_GT(segmentRuns(rows, "Period 4"), 1);
    QString error;
    const auto strokes = strokesByColour(QByteArray::fromStdString(bytes("gaps.svg")), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(strokes.at(QStringLiteral("#0000ff")), runs);
    EXPECT_EQ(strokes.at(QStringLiteral("#000000")), 2);  // the period's maximum and minimum
}

bool dark(QRgb p)
{
    return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
}

bool curveBlue(QRgb p)
{
    return qBlue(p) > 180 && qRed(p) < 100 && qGreen(p) < 100;
}

TEST_F(PlotFiles, PngIsTwiceTheScreenWithCurvesAndReferenceLines)
{
    ASSERT_EQ(run({"--plot", "Melting point /K", "--element", "Fe", "--png", file("fe.png")}), 0)
        << errors.toStdString();
    const QImage image(file("fe.png"));
    // Group area 1935 twips, a 7 pixel gap, period area 3615 twips; 15 twips a pixel. Above
    // them a title line, and the areas grow for their lists whole.
    constexpr int groupWidth = 2 * 1935 / 15;
    ASSERT_EQ(image.width(), 2 * (129 + 7 + 241));
    ASSERT_GT(image.height(), 2 * 241);

    int blueInGroup = 0, blueInPeriod = 0;
    std::vector<int> lineRows;  // rows of the period area that are mostly dark
    for (int y = 0; y < image.height(); ++y) {
        int darkPixels = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (curveBlue(p))
                ++(x < groupWidth ? blueInGroup : blueInPeriod);
            if (x > groupWidth && dark(p))
                ++darkPixels;
        }
        if (darkPixels > (image.width() - groupWidth) / 2)
            lineRows.push_back(y);
    }
    EXPECT_GT(blueInGroup, 100);
    EXPECT_GT(blueInPeriod, 300);
    // Two bands: the maximum near the top of the chart, the minimum near its bottom.
    ASSERT_FALSE(lineRows.empty());
    EXPECT_LT(lineRows.front(), image.height() / 3);
    EXPECT_GT(lineRows.back() - lineRows.front(), 2 * 241 / 2);
    EXPECT_LE(lineRows.size(), 8u);
}

// A record added before "Group" is plotted; a record of words is not; "Group" finds the group
// numbers, as typing it into the data table window does.
TEST_F(PlotFiles, ARecordAddedBeforeGroupAndTheGroupsThemselves)
{
    const QString program = programWith(QStringLiteral(NEW_RECORDS_ELEMENTS));
    ASSERT_EQ(
        run({"--plot", "Hardness /Mohs", "--element", "Mg", "--csv", file("hard.csv")}, program), 0)
        << errors.toStdString();
    CsvRows rows = ParseCsv(bytes("hard.csv"));
    ASSERT_EQ(rows.size(), 1u + 10u + 6u);  // neon to potassium, then beryllium to radium
    EXPECT_EQ(rows[0][5], "Hardness /Mohs");
    EXPECT_EQ(rows[3],
              (std::vector<std::string>{"Period 3", "3", "12", "Mg", "Magnesium", "3", ""}));

    ASSERT_EQ(run({"--plot", "Group", "--element", "Mg", "--csv", file("group.csv")}, program), 0)
        << errors.toStdString();
    rows = ParseCsv(bytes("group.csv"));
    EXPECT_EQ(rows[0][5], "Group");
    EXPECT_EQ(rows[12],
              (std::vector<std::string>{"Group 2", "2", "12", "Mg", "Magnesium", "2", ""}));

    EXPECT_EQ(run({"--plot", "Category", "--element", "Mg", "--csv", file("words.csv")}, program),
              1);
    EXPECT_TRUE(errors.startsWith(
        QStringLiteral("titrava: \"Category\" holds words, not numbers to plot\n")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("\n  Hardness /Mohs\n")));
    EXPECT_FALSE(QFile::exists(file("words.csv")));
}

TEST_F(PlotFiles, WholeElementTable)
{
    ASSERT_EQ(run({"--table-csv", file("table.csv")}), 0) << errors.toStdString();
    const CsvRows rows = ParseCsv(bytes("table.csv"));
    ASSERT_EQ(rows.size(), 119u);
    EXPECT_EQ(rows[0][0], "Atomic number");
    EXPECT_EQ(rows[0][2], "Name");
    EXPECT_EQ(rows[26][0], "26");
    EXPECT_EQ(rows[26][2], "Iron");
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), rows[0].size());
}

// --titration-curve: with --at the CSV holds exactly those volumes in their order; the
// images show the whole curve. Ethanoic acid with NaOH as in the published example (pH 5.70 at
// 45.00 cm3, 2.88 at 0, 8.72 at 50.00).
TEST_F(PlotFiles, TitrationCurveCsvAndImages)
{
    ASSERT_EQ(
        run({"--titration-curve", "acid", "--concentration", "0.100", "--volume", "50.00", "--pka",
             "4.7447", "--titrant-concentration", "0.100", "--at", "45,0,50", "--csv",
             file("curve.csv"), "--png", file("curve.png"), "--svg", file("curve.svg")}),
        0)
        << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();

    const CsvRows rows = ParseCsv(bytes("curve.csv"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Volume added /cm3", "pH"}));
    const double volumes[] = {45, 0, 50};
    const double published[] = {5.70, 2.88, 8.72};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(rows[i + 1].size(), 2u);
        EXPECT_DOUBLE_EQ(std::stod(rows[i + 1][0]), volumes[i]);
        EXPECT_NEAR(std::stod(rows[i + 1][1]), published[i], 0.005);
    }

    const QImage image(file("curve.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 800);
    // A chart, not a blank page: many colours (bands, curve, text).
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20u);

    QXmlStreamReader xml(QByteArray::fromStdString(bytes("curve.svg")));
    QString texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters)
            texts += xml.text();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Volume of titrant added"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("phenolphthalein"))) << texts.toStdString();
}

// Every output option takes "-" for standard output and writes there what it writes into a
// file and nothing else: what the mode prints goes to standard error instead, so that a script
// reads a whole file. An image's kind follows its option, not the file's name.
TEST_F(PlotFiles, EachOutputToStandardOutputAndImagesOfTheirOptionsKind)
{
    const QStringList plot{"--plot", "Melting point /K", "--element", "Fe"};
    const QStringList curve{"--titration-curve", "acid", "--concentration",         "0.1",
                            "--volume",          "25",   "--titrant-concentration", "0.1"};
    const QStringList table{"--periodic-table", "--colour-by", "block"};
    struct Case {
        QStringList mode;
        const char* option;
        const char* name;  // of the file, the other kind's for an image
        QByteArray begins;
    };
    const QByteArray png("\x89PNG\r\n", 6);
    const QByteArray svg("<?xml");
    const Case cases[] = {
        {plot, "--csv", "data.csv", "Series,Point,"},
        {plot, "--png", "image.svg", png},
        {plot, "--svg", "image.png", svg},
        {{}, "--table-csv", "table.csv", "Atomic number,"},
        {curve, "--csv", "curve.csv", "Volume added /cm3,pH\r\n"},
        {curve, "--png", "curve.svg", png},
        {curve, "--svg", "curve.png", svg},
        {table, "--png", "table.svg", png},
        {table, "--svg", "table.png", svg},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.option) + " " + c.mode.join(' ').toStdString();
        ASSERT_EQ(run(QStringList(c.mode) << c.option << file(c.name)), 0)
            << what << errors.toStdString();
        const QByteArray written = QByteArray::fromStdString(bytes(c.name));
        EXPECT_TRUE(written.startsWith(c.begins)) << what;
        const QByteArray printed = output;
        ASSERT_EQ(run(QStringList(c.mode) << c.option << QStringLiteral("-")), 0)
            << what << errors.toStdString();
        EXPECT_EQ(output, written) << what;
        EXPECT_EQ(errors.toUtf8(), printed) << what;
        EXPECT_FALSE(QFileInfo::exists(file("-"))) << what;
        // Standard output by another name is standard output too.
        ASSERT_EQ(run(QStringList(c.mode) << c.option << QStringLiteral("/dev/stdout")), 0)
            << what << errors.toStdString();
        EXPECT_EQ(output, written) << what;
        EXPECT_EQ(errors.toUtf8(), printed) << what;
    }
}

// Several outputs are written all or none: an image that cannot be written leaves the CSV as it
// was, in each mode that writes both.
TEST_F(PlotFiles, SeveralOutputsAllOrNone)
{
    const QStringList modes[] = {
        {"--plot", "Melting point /K", "--element", "Fe"},
        {"--titration-curve", "acid", "--concentration", "0.1", "--volume", "25",
         "--titrant-concentration", "0.1"},
    };
    for (const QStringList& mode : modes) {
        {
            QFile old(file("b.csv"));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("kept\n");
        }
        EXPECT_EQ(run(QStringList(mode) << "--csv" << file("b.csv") << "--png"
                                        << folder.filePath(QStringLiteral("none/b.png"))),
                  1)
            << mode.front().toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("none/b.png"))) << errors.toStdString();
        EXPECT_EQ(bytes("b.csv"), "kept\n") << mode.front().toStdString();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << mode.front().toStdString();
    }
}

// A name that is not UTF-8 is the file's name byte for byte, for an image too.
TEST_F(PlotFiles, ANameThatIsNotUtf8KeepsItsBytes)
{
    const QByteArray latin1("Eisen-\xE4\xF6.png");
    const QByteArray path = QFile::encodeName(folder.path()) + '/' + latin1;
    // Passed as bytes: a QString could not hold them.
    const std::string command = "'" + std::string(PROGRAM) +
                                "' --plot 'Melting point /K' --element Fe --png '" +
                                path.toStdString() + "' --csv '" + path.toStdString() + ".csv'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{latin1.toStdString(), latin1.toStdString() + ".csv"}));
}

}  // namespace
}  // namespace titrava::testing
