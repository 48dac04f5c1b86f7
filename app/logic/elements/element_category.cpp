#include <logic/elements/element_category.h>

#include <logic/text/translate.h>

namespace titrava {
namespace {

struct CategoryTexts {
    std::string_view key;
    const char* name;
};

constexpr std::array<CategoryTexts, kCategories.size()> kTexts = {{
    {"alkali metal", TITRAVA_TEXT_NOOP("ElementCategory", "Alkali metal")},
    {"alkaline earth metal", TITRAVA_TEXT_NOOP("ElementCategory", "Alkaline earth metal")},
    {"transition metal", TITRAVA_TEXT_NOOP("ElementCategory", "Transition metal")},
    {"post-transition metal", TITRAVA_TEXT_NOOP("ElementCategory", "Post-transition metal")},
    {"metalloid", TITRAVA_TEXT_NOOP("ElementCategory", "Metalloid")},
    {"reactive nonmetal", TITRAVA_TEXT_NOOP("ElementCategory", "Reactive nonmetal")},
    {"halogen", TITRAVA_TEXT_NOOP("ElementCategory", "Halogen")},
    {"noble gas", TITRAVA_TEXT_NOOP("ElementCategory", "Noble gas")},
    {"lanthanide", TITRAVA_TEXT_NOOP("ElementCategory", "Lanthanide")},
    {"actinide", TITRAVA_TEXT_NOOP("ElementCategory", "Actinide")},
    {"unknown", TITRAVA_TEXT_NOOP("ElementCategory", "Unknown properties")},
}};

const CategoryTexts& textsOf(Category category)
{
    return kTexts[static_cast<std::size_t>(category)];
}

}  // namespace

Category categoryOf(std::string_view stored)
{
    for (Category category : kCategories)
        if (textsOf(category).key == stored)
            return category;
    return Category::Unknown;
}

std::string_view categoryKey(Category category)
{
    return textsOf(category).key;
}

std::string categoryName(Category category)
{
    return translate("ElementCategory", textsOf(category).name);
}

}  // namespace titrava
