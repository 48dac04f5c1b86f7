// The working of the solution calculators: the result labels' tool tips and the Show
// Working window.
#include "fixtures.h"
#include <titrava/testing/program_harness.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <ostream>

namespace titrava::testing {
namespace {

class Working : public ::testing::Test {
protected:
    void SetUp() override
    {
        storeSetting(QStringLiteral("0"));
        h.start();
    }
    MainWindow& main() { return h.mainWindow(); }
    // Fills the three fields of a calculator and presses its button.
    void calculate(const char* button, std::initializer_list<const char*> names,
                   std::initializer_list<const char*> values)
    {
        auto value = values.begin();
        for (const char* name : names)
            control<QLineEdit>(main(), name).setText(QString::fromUtf8(*value++));
        control<QPushButton>(main(), button).click();
    }
    void massNeeded(const char* M, const char* c, const char* V)
    {
        calculate("Command1", {"Text1", "Text2", "Text3"}, {M, c, V});
    }
    void concentration(const char* M, const char* m, const char* V)
    {
        calculate("Command2", {"Text4", "Text5", "Text6"}, {M, m, V});
    }
    QString toolTip(const char* label) { return control<QLabel>(main(), label).toolTip(); }
    QWidget& openWorking()
    {
        control<QAction>(main(), "mnuShowWorking").trigger();
        QWidget* window = findWindow("frmWorking");
        if (window == nullptr)
            throw std::runtime_error("the working window does not exist");
        return *window;
    }
    QString last(QWidget& window) { return control<QLabel>(window, "lblLast").text(); }
    QString history(QWidget& window)
    {
        return control<QPlainTextEdit>(window, "txtHistory").toPlainText();
    }

    ProgramHarness h;
};

struct RegionCase {
    const char* name;
    QLocale locale;
    const char* mass;           // the working of 58.44 g/mol, 0.1 mol/dm3, 250 ml
    const char* concentration;  // of 58.44 g/mol, 5.844 g, 1000 ml
};

void PrintTo(const RegionCase& c, std::ostream* out)
{
    *out << c.name;
}

class WorkingInRegions : public Working, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(WorkingInRegions, ResultLabelsAndTheWindowShowTheWorkingOfBothCalculators)
{
    const RegionCase& c = GetParam();
    const RegionalFormat region(c.locale);
    massNeeded("58.44", "0.1", "250");
    concentration("58.44", "5.844", "1000");
    EXPECT_EQ(toolTip("Label7"), QString::fromUtf8(c.mass));
    EXPECT_EQ(toolTip("Label13"), QString::fromUtf8(c.concentration));

    QWidget& window = openWorking();
    EXPECT_EQ(last(window), QStringLiteral("Concentration\n") + QString::fromUtf8(c.concentration));
    EXPECT_EQ(history(window), QStringLiteral("Concentration\n") +
                                   QString::fromUtf8(c.concentration) +
                                   QStringLiteral("\n\nMass of compound needed\n") +
                                   QString::fromUtf8(c.mass) + QStringLiteral("\n"));
    control<QPushButton>(window, "cmdCopy").click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), history(window));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkingInRegions,
    ::testing::Values(
        RegionCase{"point", QLocale::c(),
                   "m = c × V × M = 0.1 mol dm⁻³ × 0.250 dm³ × 58.44 g mol⁻¹ = 1.461 g",
                   "n = m ÷ M = 5.844 g ÷ 58.44 g mol⁻¹ = 0.1 mol\n"
                   "c = n ÷ V = 0.1 mol ÷ 1.000 dm³ = 0.1 mol dm⁻³"},
        RegionCase{"comma", QLocale(QLocale::German, QLocale::Germany),
                   "m = c × V × M = 0,1 mol dm⁻³ × 0,250 dm³ × 58,44 g mol⁻¹ = 1,461 g",
                   "n = m ÷ M = 5,844 g ÷ 58,44 g mol⁻¹ = 0,1 mol\n"
                   "c = n ÷ V = 0,1 mol ÷ 1,000 dm³ = 0,1 mol dm⁻³"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Working, AnOopsOrADroppedCalculationAddsNothingAndTheOpenWindowFollows)
{
    QWidget& window = openWorking();
    EXPECT_EQ(last(window), QStringLiteral("No calculation yet."));
    EXPECT_TRUE(history(window).isEmpty());
    EXPECT_FALSE(control<QPushButton>(window, "cmdCopy").isEnabled());

    massNeeded("58.44", "0.1", "250");
    const QString shown = history(window);
    EXPECT_TRUE(last(window).startsWith(QStringLiteral("Mass of compound needed\nm = ")));
    EXPECT_FALSE(toolTip("Label7").isEmpty());

    massNeeded("1e39", "1", "1");         // "Oops!"
    concentration("58.44", "5.844", "");  // dropped: no volume
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(history(window), shown);
    // The label is emptied, and its working goes with it: no old working beside new inputs.
    EXPECT_TRUE(toolTip("Label7").isEmpty());
    EXPECT_TRUE(toolTip("Label13").isEmpty());

    // Opened again: the same window.
    EXPECT_EQ(&openWorking(), &window);
}

}  // namespace
}  // namespace titrava::testing
