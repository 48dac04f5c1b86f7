// A result too wide for its label is shown whole in fewer digits: run at two scales.
#include "fixtures.h"
#include <logic/numbers/numbers.h>
#include <titrava/testing/program_harness.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace titrava::testing {
namespace {

struct WideCase {
    const char* name;
    bool concentration;
    const char* fields[3];
    double value;  // the result
    const char* unit;
    int pointSize;  // of the label's font; 0 leaves the designed one
};

void PrintTo(const WideCase& c, std::ostream* out)
{
    *out << c.name;
}

// The significant digits of a number's text: "-1.23E+08" has 3.
int significantDigits(const QString& number)
{
    const QString mantissa = number.section(QLatin1Char('E'), 0, 0);
    QString digits;
    for (const QChar ch : mantissa)
        if (ch.isDigit())
            digits.append(ch);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return static_cast<int>(digits.size());
}

class WideResult : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideResult, IsShownWholeWithItsUnitAndAsManyDigitsAsFit)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    const WideCase& c = GetParam();
    const char* names[2][4] = {{"Text1", "Text2", "Text3", "Label7"},
                               {"Text4", "Text5", "Text6", "Label13"}};
    const auto& n = names[c.concentration ? 1 : 0];
    auto& label = control<QLabel>(main, n[3]);
    if (c.pointSize > 0) {
        QFont font = label.font();
        font.setPointSize(c.pointSize);
        label.setFont(font);
    }
    for (int i = 0; i < 3; ++i)
        control<QLineEdit>(main, n[i]).setText(QString::fromUtf8(c.fields[i]));
    control<QPushButton>(main, c.concentration ? "Command2" : "Command1").click();

    const QString shown = label.text();
    const QString unit = QString::fromUtf8(c.unit);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(shown), label.contentsRect().width())
        << shown.toStdString();
    ASSERT_TRUE(shown.endsWith(unit)) << shown.toStdString();
    const QString number = shown.chopped(unit.size());
    const auto read = readRegionalNumber(number.toStdString(), '.');
    ASSERT_TRUE(read.has_value()) << shown.toStdString();
    // Rounded, never cut: within half a unit of the last digit shown.
    const int digits = significantDigits(number);
    EXPECT_LE(std::fabs(*read - c.value), 0.5 * std::pow(10.0, 1 - digits) * std::fabs(c.value))
        << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideResult,
    ::testing::Values(
        WideCase{"mass_exponent", false, {"1234568", "100", "1000"}, 1.234568e8, "g", 0},
        WideCase{"mass_negative_tiny", false, {"-1.234568", "1e-8", "1"}, -1.234568e-11, "g", 0},
        WideCase{"mass_large_font", false, {"1234568", "100", "1000"}, 1.234568e8, "g", 24},
        WideCase{"mass_fits", false, {"58.44", "0.1", "250"}, 1.461, "g", 0},
        WideCase{
            "concentration_negative_tiny", true, {"1e14", "-1.234568", "1"}, -1.234568e-11, "", 0},
        WideCase{"concentration_large_font", true, {"7", "1", "1000"}, 1.0 / 7.0, "", 28}),
    [](const auto& info) { return std::string(info.param.name); });

// The label holds what it can: the same result in its default text where that fits.
TEST(WideResult, ADefaultTextThatFitsIsKept)
{
    storeSetting(QStringLiteral("0"));
    ProgramHarness h(fixtures());
    MainWindow& main = h.start();
    control<QLineEdit>(main, "Text4").setText(QStringLiteral("7"));
    control<QLineEdit>(main, "Text5").setText(QStringLiteral("1"));
    control<QLineEdit>(main, "Text6").setText(QStringLiteral("1000"));
    control<QPushButton>(main, "Command2").click();
    EXPECT_EQ(control<QLabel>(main, "Label13").text(), QStringLiteral("0.1428571"));
}

}  // namespace
}  // namespace titrava::testing
