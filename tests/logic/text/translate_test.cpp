#include <logic/text/translate.h>

#include <gtest/gtest.h>

#include <cstring>

namespace titrava {
namespace {

TEST(FillText, ReplacesNumberedMarkersOnce)
{
    EXPECT_EQ(fillText("Ar(%1) = %2, %3", {"Cu", "63.5", "school-whole"}),
              "Ar(Cu) = 63.5, school-whole");
    // Arguments come in any order a translation puts them, and their own markers stay.
    EXPECT_EQ(fillText("%2 vor %1", {"a", "b"}), "b vor a");
    EXPECT_EQ(fillText("%1 and %2", {"%2", "x"}), "%2 and x");
    // A marker without an argument, a lone % and a percentage stay as written.
    EXPECT_EQ(fillText("%1 %3 100 % %", {"x"}), "x %3 100 % %");
}

TEST(Translate, SourceTextWithoutATranslatorAndTheInstalledOneOtherwise)
{
    EXPECT_EQ(translate("Test", "Limiting reagent: %1"), "Limiting reagent: %1");
    EXPECT_EQ(translate("Test", "%n titres", nullptr, 3), "3 titres");
    installTranslator([](const char* context, const char* source, const char*, int) {
        return std::strcmp(source, "Mean titre") == 0 ? std::string(context) + ":Mittlerer Titer"
                                                      : std::string(source);
    });
    EXPECT_EQ(translate("Titration", "Mean titre"), "Titration:Mittlerer Titer");
    installTranslator({});
    EXPECT_EQ(translate("Titration", "Mean titre"), "Mean titre");
}

}  // namespace
}  // namespace titrava
