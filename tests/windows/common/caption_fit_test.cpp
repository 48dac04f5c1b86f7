// How fittingFont finds a caption's font: the design face, its condensed face, or the largest
// quarter point size of that face that fits, found from one measurement and confirmed by
// one more, since each font measured costs a font engine. The captions here are models whose
// width grows with the point size as text does, some with the offsets that hinting adds.
#include <windows/common/caption_fit.h>

#include <QFont>
#include <QFontMetrics>
#include <cmath>
#include <gtest/gtest.h>

namespace titrava::testing {
namespace {

constexpr double kDesignPoints = 10.0;

struct CaptionModel {
    const char* name;
    double widthPerPoint;  // pixels per point in the normal face
    int fixedWidth;        // pixels that do not shrink with the size
    int roomWidth;
    bool lowRoom;  // a box a little lower than the design font's line
    int mostMeasurements;
};

// Width of a caption in `font`; the condensed face is 87 % as wide, as SemiCondensed is.
int modelWidth(const CaptionModel& model, const QFont& font)
{
    const double share = font.stretch() == QFont::SemiCondensed ? 0.87 : 1.0;
    return model.fixedWidth +
           static_cast<int>(std::ceil(model.widthPerPoint * font.pointSizeF() * share));
}

QFont designFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kDesignPoints);
    return font;
}

struct Fitted {
    QFont font;
    int measurements = 0;
};

Fitted fit(const CaptionModel& model, double smallest = kDesignPoints * 0.6)
{
    const QFont design = designFont();
    const int roomHeight = QFontMetrics(design).height() - (model.lowRoom ? 3 : 0);
    Fitted fitted;
    fitted.font = fittingFont(design, smallest, [&](const QFont& font) {
        ++fitted.measurements;
        return CaptionRoom{QSize(model.roomWidth, roomHeight),
                           QSize(modelWidth(model, font), QFontMetrics(font).height())};
    });
    return fitted;
}

bool fits(const CaptionModel& model, const QFont& font)
{
    const int roomHeight = QFontMetrics(designFont()).height() - (model.lowRoom ? 3 : 0);
    return modelWidth(model, font) <= model.roomWidth && QFontMetrics(font).height() <= roomHeight;
}

TEST(FittingFont, KeepsTheDesignFontWhenTheCaptionFitsAfterOneMeasurement)
{
    const Fitted fitted = fit({"wide room", 10.0, 0, 100, false, 1});
    EXPECT_EQ(fitted.font, designFont());
    EXPECT_EQ(fitted.measurements, 1);
}

TEST(FittingFont, TakesTheCondensedFaceAtTheDesignSizeWhenThatIsEnough)
{
    const Fitted fitted = fit({"a little too wide", 10.0, 0, 90, false, 2});
    EXPECT_EQ(fitted.font.stretch(), int(QFont::SemiCondensed));
    EXPECT_DOUBLE_EQ(fitted.font.pointSizeF(), kDesignPoints);
    EXPECT_EQ(fitted.measurements, 2);
}

class SmallerSize : public ::testing::TestWithParam<CaptionModel> {};

// The largest quarter point size that fits: the design face, the condensed face (skipped for
// a caption on one line that is only too high) and the estimate, confirmed at once unless
// hinting's offsets or whole-pixel line heights make the estimate a little too large.
TEST_P(SmallerSize, IsTheLargestQuarterPointThatFits)
{
    const CaptionModel& model = GetParam();
    const Fitted fitted = fit(model);
    EXPECT_EQ(fitted.font.stretch(), int(QFont::SemiCondensed));
    EXPECT_LT(fitted.font.pointSizeF(), kDesignPoints);
    EXPECT_TRUE(fits(model, fitted.font)) << fitted.font.pointSizeF() << " pt";
    QFont larger = fitted.font;
    larger.setPointSizeF(fitted.font.pointSizeF() + 0.25);
    if (!model.lowRoom) {  // line heights grow in whole pixels: a larger size may fit again
        EXPECT_FALSE(fits(model, larger))
            << "a quarter point more, " << larger.pointSizeF() << " pt, fits too";
    }
    EXPECT_LE(fitted.measurements, model.mostMeasurements);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SmallerSize,
    ::testing::Values(CaptionModel{"two thirds as wide", 10.0, 0, 60, false, 3},
                      CaptionModel{"larger text", 12.0, 0, 70, false, 3},
                      CaptionModel{"hinting offset", 10.0, 6, 62, false, 4},
                      CaptionModel{"too low for one line", 2.0, 0, 200, true, 3}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(FittingFont, StopsAtTheSmallestSizeWhenNothingFits)
{
    const Fitted fitted = fit({"far too wide", 10.0, 0, 20, false, 3}, 6.0);
    EXPECT_EQ(fitted.font.stretch(), int(QFont::SemiCondensed));
    EXPECT_DOUBLE_EQ(fitted.font.pointSizeF(), 6.0);
    EXPECT_LE(fitted.measurements, 3) << "the estimate lies below the smallest size";
}

}  // namespace
}  // namespace titrava::testing
