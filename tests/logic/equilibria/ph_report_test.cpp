// The report the window and the command line share: what is typed, in the region's way, to
// the lines shown. The chemistry itself is checked in solution_ph_test.cpp.
#include <logic/equilibria/ph_report.h>

#include <gtest/gtest.h>

#include <string>

namespace titrava {
namespace {

TEST(PhReport, ShowsTheExactPhBesideTheApproximation)
{
    PhRequest r;
    r.concentration = "1.0e-8";
    const PhReport report = phReport(r);
    ASSERT_TRUE(report.answer) << report.refusal;
    ASSERT_EQ(report.lines.size(), 5u);
    EXPECT_EQ(report.lines[0], "pH: 6.98");
    EXPECT_EQ(report.lines[1], "pOH: 7.02");
    EXPECT_EQ(report.lines[3], "Approximation [H⁺] = c: pH 8.000; exact, from the charge balance "
                               "with water's ions: pH 6.978; difference 1.022");
}

TEST(PhReport, ReadsTheRegionsDecimalCommaAndAListOfPka)
{
    PhRequest r;
    r.decimalSeparator = ',';
    r.solute = SoluteKind::SaltOfWeakAcid;
    r.concentration = "0,10";
    r.pka = "6,35; 10,33";
    const PhReport report = phReport(r);
    ASSERT_TRUE(report.answer) << report.refusal;
    EXPECT_EQ(report.lines[0].substr(0, 6), "pH: 11");
    EXPECT_NE(report.lines[0].find(','), std::string::npos);
}

TEST(PhReport, KaFromAMeasuredPh)
{
    PhRequest r;
    r.question = PhQuestion::KaFromPh;
    r.concentration = "0.0796";
    r.measuredPh = "2.95";
    const PhReport report = phReport(r);
    ASSERT_TRUE(report.measured) << report.refusal;
    EXPECT_FALSE(report.answer);
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[2], "Approximation Ka = [H⁺]² / c: 1.58 × 10⁻⁵ mol/dm³");
    EXPECT_EQ(reportLinesText({"a", "b"}), "a\nb\n");
}

PhRequest request(PhQuestion question, const char* concentration, const char* pka,
                  const char* measuredPh)
{
    PhRequest r;
    r.question = question;
    r.concentration = concentration;
    r.pka = pka;
    r.measuredPh = measuredPh;
    return r;
}

TEST(PhReport, RefusesWithTheReasonAndNoLines)
{
    constexpr auto solution = PhQuestion::Solution;
    constexpr auto measured = PhQuestion::KaFromPh;
    const struct {
        PhRequest request;
        const char* says;
    } cases[] = {
        {request(solution, "abc", "", ""), "the concentration"},
        {request(solution, "0.1", "4.76 x", ""), "pKa"},
        {request(measured, "0.1", "", ""), "the measured pH"},
        {request(measured, "0.1", "", "7.5"), "below 7"},
    };
    for (const auto& c : cases) {
        const PhReport report = phReport(c.request);
        EXPECT_FALSE(report.answer || report.measured) << c.says;
        EXPECT_TRUE(report.lines.empty()) << c.says;
        EXPECT_NE(report.refusal.find(c.says), std::string::npos) << report.refusal;
    }
}

}  // namespace
}  // namespace titrava
