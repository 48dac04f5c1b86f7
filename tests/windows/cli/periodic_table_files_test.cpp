// The images of --periodic-table, written by the program as built with no display and read back
// by an XML reader and an image reader: each element a group named by its symbol and tagged with
// what it is coloured by, holding its cell and its texts; the legend a group of its own.
#include <logic/colours/colour.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <vector>

namespace titrava::testing {
namespace {

struct Group {
    QString value;
    bool tagged = false;
    std::vector<QString> rectFills;
    QStringList texts;
    int other = 0;  // elements other than <rect> and <text>
};

struct Svg {
    std::map<QString, Group> groups;  // by id
    std::vector<QString> order;       // ids as they come
    std::vector<QString> stops;       // of the palette's gradient
    QString error;
};

Svg readSvg(const QByteArray& bytes)
{
    Svg svg;
    QXmlStreamReader xml(bytes);
    Group* group = nullptr;
    int depth = 0;  // inside the group
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            if (group != nullptr) {
                ++depth;
                if (xml.name() == QStringLiteral("rect"))
                    group->rectFills.push_back(attributes.value("fill").toString());
                else if (xml.name() == QStringLiteral("text"))
                    group->texts.append(xml.readElementText()), --depth;
                else
                    ++group->other;
            } else if (xml.name() == QStringLiteral("g")) {
                const QString id = attributes.value("id").toString();
                svg.order.push_back(id);
                group = &svg.groups[id];
                group->tagged = attributes.hasAttribute("data-value");
                group->value = attributes.value("data-value").toString();
                depth = 0;
            } else if (xml.name() == QStringLiteral("stop")) {
                svg.stops.push_back(attributes.value("stop-color").toString());
            }
        } else if (xml.isEndElement() && group != nullptr) {
            if (depth == 0)
                group = nullptr;
            else
                --depth;
        }
    }
    if (xml.hasError())
        svg.error = xml.errorString();
    return svg;
}

double lightness(const QString& colour)
{
    const QColor c(colour);
    return cieLab(Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())})
        .lightness;
}

class PeriodicTableFiles : public ::testing::Test {
protected:
    int run(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PROGRAM), QStringList{"--periodic-table"} + arguments);
        process.waitForFinished(60000);
        errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    Svg svgOf(const QStringList& arguments)
    {
        const QString file = folder.filePath(QStringLiteral("table.svg"));
        EXPECT_EQ(run(arguments + QStringList{"--svg", file}), 0) << errors.toStdString();
        QFile svg(file);
        EXPECT_TRUE(svg.open(QIODevice::ReadOnly));
        return readSvg(svg.readAll());
    }

    QTemporaryDir folder;
    QString errors;
};

TEST_F(PeriodicTableFiles, EachElementAGroupOfItsCellAndTextsAndTheLegendAnother)
{
    const Svg svg = svgOf({"--colour-by", "Melting point /K"});
    ASSERT_TRUE(svg.error.isEmpty()) << svg.error.toStdString();
    ASSERT_EQ(svg.order.size(), 119u);
    EXPECT_EQ(svg.order.front(), QStringLiteral("H"));
    EXPECT_EQ(svg.order[117], QStringLiteral("Og"));
    EXPECT_EQ(svg.order.back(), QStringLiteral("legend"));
    for (std::size_t i = 0; i < 118; ++i) {
        const Group& g = svg.groups.at(svg.order[i]);
        SCOPED_TRACE(svg.order[i].toStdString());
        EXPECT_TRUE(g.tagged);
        EXPECT_EQ(g.rectFills.size(), 1u);
        EXPECT_EQ(g.other, 0);
        ASSERT_GE(g.texts.size(), 3);
        EXPECT_EQ(g.texts[0], QString::number(i + 1));
        EXPECT_EQ(g.texts[1], svg.order[i]);
    }
    const Group& iron = svg.groups.at("Fe");
    EXPECT_EQ(iron.value, QStringLiteral("1811"));
    EXPECT_EQ(iron.texts, (QStringList{"26", "Fe", "Iron", "1811 K"}));
    EXPECT_EQ(svg.groups.at("Rf").value, QString()) << "no melting point known";
    EXPECT_TRUE(svg.groups.at("Rf").rectFills.front().startsWith(QStringLiteral("url(#no-value")));
    EXPECT_EQ(svg.groups.at("Hg").value, QStringLiteral("234.32"));

    const Group& legend = svg.groups.at("legend");
    EXPECT_FALSE(legend.tagged);
    // CRC Handbook: carbon sublimes near 3800 K, the highest; helium 0.95 K under pressure.
    EXPECT_TRUE(legend.texts.contains(QStringLiteral("Melting point (K)")));
    EXPECT_TRUE(legend.texts.contains(QStringLiteral("0.95 K")));
    EXPECT_TRUE(legend.texts.contains(QStringLiteral("3800 K")));
    EXPECT_TRUE(legend.texts.contains(QStringLiteral("No value")));
    EXPECT_EQ(std::count(legend.rectFills.begin(), legend.rectFills.end(), "url(#palette)"), 1);
}

// The cells' lightness rises with the stored values, and so does the legend's gradient.
TEST_F(PeriodicTableFiles, ColoursRiseWithTheValues)
{
    for (const QStringList& arguments :
         {QStringList{"--colour-by", "Density /g cm-3"},
          QStringList{"--colour-by", "1st ionisation energy /eV", "--log"}}) {
        const Svg svg = svgOf(arguments);
        std::vector<std::pair<double, double>> valueAndLightness;
        for (const auto& [id, group] : svg.groups) {
            bool number = false;
            const double value = group.value.toDouble(&number);
            if (group.tagged && number)
                valueAndLightness.push_back({value, lightness(group.rectFills.front())});
        }
        std::sort(valueAndLightness.begin(), valueAndLightness.end());
        ASSERT_GT(valueAndLightness.size(), 50u);
        for (std::size_t i = 1; i < valueAndLightness.size(); ++i)
            EXPECT_LE(valueAndLightness[i - 1].second, valueAndLightness[i].second + 0.1)
                << arguments.join(' ').toStdString() << ": " << valueAndLightness[i - 1].first
                << " lighter than " << valueAndLightness[i].first;
        ASSERT_GT(svg.stops.size(), 2u);
        for (std::size_t i = 1; i < svg.stops.size(); ++i)
            EXPECT_LT(lightness(svg.stops[i - 1]), lightness(svg.stops[i]));
    }
}

// Published melting and boiling points (CRC Handbook): mercury 234.3 K and 629.9 K, bromine
// 265.8 K and 332.0 K, gallium 302.9 K, caesium 301.6 K, iron 1811 K and 3134 K.
TEST_F(PeriodicTableFiles, StatesAtATemperature)
{
    const struct {
        const char* kelvin;
        std::map<QString, QString> states;
    } cases[] = {
        {nullptr, {{"Hg", "liquid"}, {"Br", "liquid"}, {"Ga", "solid"}, {"O", "gas"}}},
        {"298", {{"Hg", "liquid"}, {"Br", "liquid"}, {"Cs", "solid"}, {"Fe", "solid"}}},
        {"303", {{"Ga", "liquid"}, {"Cs", "liquid"}, {"Hg", "liquid"}, {"Na", "solid"}}},
        {"2000", {{"Fe", "liquid"}, {"Hg", "gas"}, {"W", "solid"}}},
    };
    for (const auto& c : cases) {
        QStringList arguments{"--colour-by", "state"};
        if (c.kelvin != nullptr)
            arguments << "--temperature" << c.kelvin;
        const Svg svg = svgOf(arguments);
        for (const auto& [symbol, state] : c.states)
            EXPECT_EQ(svg.groups.at(symbol).value, state)
                << symbol.toStdString() << " at " << (c.kelvin ? c.kelvin : "298.15") << " K";
        EXPECT_TRUE(svg.groups.at("legend").texts.contains(
            QStringLiteral("State at %1 K").arg(c.kelvin ? c.kelvin : "298.15")));
    }
}

TEST_F(PeriodicTableFiles, CategoriesAndBlocksAreTaggedByName)
{
    Svg svg = svgOf({"--colour-by", "category"});
    EXPECT_EQ(svg.groups.at("Na").value, QStringLiteral("alkali metal"));
    EXPECT_EQ(svg.groups.at("Cl").value, QStringLiteral("halogen"));
    EXPECT_EQ(svg.groups.at("Og").value, QStringLiteral("unknown"));
    EXPECT_TRUE(svg.groups.at("legend").texts.contains(QStringLiteral("Noble gas")));
    svg = svgOf({"--colour-by", "block"});
    EXPECT_EQ(svg.groups.at("He").value, QStringLiteral("s"));
    EXPECT_EQ(svg.groups.at("Fe").value, QStringLiteral("d"));
    EXPECT_EQ(svg.groups.at("U").value, QStringLiteral("f"));
    EXPECT_EQ(svg.groups.at("Og").value, QStringLiteral("p"));
}

// The PNG is the same picture at twice the size, so that it stays sharp on paper.
TEST_F(PeriodicTableFiles, PngAndSvgTogether)
{
    const QString png = folder.filePath(QStringLiteral("table.png"));
    const QString svg = folder.filePath(QStringLiteral("table.svg"));
    ASSERT_EQ(run({"--colour-by", "block", "--png", png, "--svg", svg}), 0) << errors.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(file.readAll());
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    EXPECT_EQ(image.width(), 2 * xml.attributes().value("width").toDouble());
    EXPECT_EQ(image.height(), 2 * xml.attributes().value("height").toDouble());
    // Iron's cell, in the d block's colour, where the SVG puts it.
    while (!xml.atEnd() &&
           !(xml.isStartElement() && xml.attributes().value("id") == QStringLiteral("Fe")))
        xml.readNext();
    while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QStringLiteral("rect")))
        xml.readNext();
    ASSERT_FALSE(xml.atEnd());
    const auto cell = xml.attributes();
    const QPoint inside(static_cast<int>(2 * (cell.value("x").toDouble() + 3)),
                        static_cast<int>(2 * (cell.value("y").toDouble() + 3)));
    EXPECT_EQ(QColor(image.pixel(inside)).name(), cell.value("fill").toString());
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

}  // namespace
}  // namespace titrava::testing
