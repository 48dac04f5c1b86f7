#include "harness.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

namespace titrava::testing {

QString fixtureElements()
{
    return QStringLiteral(FORM3_FIXTURES "/elements.dat");
}

Form3Harness::Form3Harness(const QString& elementsFile, const QString& chartLibrary)
{
    QSettings(QStringLiteral("titrava"), QStringLiteral("titrava"))
        .setValue(QStringLiteral("Options/Show Tips at Startup"), QStringLiteral("0"));
    EXPECT_TRUE(
        QFile::copy(elementsFile, QDir(folder.path()).filePath(QStringLiteral("elements.dat"))));
    ProgramSetup setup;
    setup.programDir = folder.path();
    setup.messages = &messages;
    setup.quit = [this] { ++quits; };
    setup.chartLibrary = chartLibrary;
    program = std::make_unique<Program>(m, std::move(setup));
    program->start();
    program->form1().ui.Command6->click();  // "Periodic Table of Elements"
    // The fixture stops at element 109 on purpose, which the load reports; the tests here
    // count the messages of the data table window only.
    if (elementsFile == fixtureElements() && !messages.shown.empty())
        messages.shown.erase(messages.shown.begin());
}

Form3Harness::~Form3Harness()
{
    program.reset();
}

Form3& Form3Harness::click(int n)
{
    Form2* table = program->existingForm2();
    EXPECT_NE(table, nullptr);
    table->ui.Command1[static_cast<std::size_t>(n)]->click();
    Form3* data = window();
    EXPECT_NE(data, nullptr);
    return *data;
}

void Form3Harness::closeWindow()
{
    if (Form3* data = window())
        data->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Form3Harness::plot(const QString& heading)
{
    Form3* data = window();
    ASSERT_NE(data, nullptr);
    const int index = data->ui.Combo1->findText(heading);
    ASSERT_GE(index, 0) << heading.toStdString();
    data->ui.Combo1->setCurrentIndex(index);
    data->ui.Command2->click();
}

std::vector<float> pointSizes(HostedChart& chart)
{
    std::vector<float> sizes;
    for (std::int16_t p = 1; p <= chart.points().value_or(0); ++p)
        sizes.push_back(chart.pointSize(p).value_or(-1));
    return sizes;
}

std::vector<float> pointValues(HostedChart& chart)
{
    std::vector<float> values;
    for (std::int16_t p = 1; p <= chart.points().value_or(0); ++p)
        values.push_back(chart.pointValue(p).value_or(-1));
    return values;
}

std::vector<std::int32_t> lineStyles(HostedChart& chart)
{
    std::vector<std::int32_t> styles;
    for (std::int16_t s = 1; s < chart.points().value_or(0); ++s)
        styles.push_back(chart.lineStyle(s).value_or(-1));
    return styles;
}

std::vector<std::uint32_t> lineColors(HostedChart& chart)
{
    std::vector<std::uint32_t> colours;
    for (std::int16_t s = 1; s < chart.points().value_or(0); ++s)
        colours.push_back(chart.lineColor(s).value_or(0xFFFFFFFFu));
    return colours;
}

QString shownList(const std::string& listText)
{
    return QString::fromStdString(listText).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace titrava::testing
