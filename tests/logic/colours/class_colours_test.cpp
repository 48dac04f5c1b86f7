// The colours of categories, blocks and states stay apart in normal and colour-blind vision,
// and their texts stay readable.
#include <logic/colours/class_colours.h>

#include "colour_vision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace titrava {
namespace {

using testing::deltaE;
using testing::kVisions;
using testing::seenAs;
using testing::visionName;

// Two fills side by side in a table or a legend read as different at a glance from about
// 10 units of CIE76 delta E; these schemes keep well above that.
constexpr double kLeastDistance = 12.0;

void expectApart(const std::vector<std::pair<std::string, CellColours>>& classes)
{
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const auto& [name, colours] = classes[i];
        EXPECT_GE(contrastRatio(colours.fill, colours.text), kMinimumTextContrast) << name;
        for (std::size_t j = i + 1; j < classes.size(); ++j)
            for (auto vision : kVisions)
                EXPECT_GE(
                    deltaE(seenAs(colours.fill, vision), seenAs(classes[j].second.fill, vision)),
                    kLeastDistance)
                    << name << " and " << classes[j].first << ", " << visionName(vision);
    }
}

TEST(ClassColours, CategoriesStayApart)
{
    std::vector<std::pair<std::string, CellColours>> classes;
    for (Category c : kCategories)
        classes.emplace_back(std::string(categoryKey(c)), categoryColours(c));
    EXPECT_EQ(categoryColours(Category::Unknown), noValueColours());
    expectApart(classes);
}

TEST(ClassColours, BlocksAndStatesStayApartFromEachOtherAndFromNoValue)
{
    std::vector<std::pair<std::string, CellColours>> blocks = {{"no value", noValueColours()}};
    for (Block b : {Block::S, Block::P, Block::D, Block::F})
        blocks.emplace_back(std::string(blockLetter(b)), blockColours(b));
    expectApart(blocks);

    std::vector<std::pair<std::string, CellColours>> states;
    for (auto s : {MatterState::Solid, MatterState::Liquid, MatterState::Gas, MatterState::Unknown})
        states.emplace_back(std::string(stateKey(s)), stateColours(s));
    EXPECT_EQ(stateColours(MatterState::Unknown), noValueColours());
    expectApart(states);
}

}  // namespace
}  // namespace titrava
