#pragma once
// The element categories of a school periodic table, as the Category record of elements.dat
// names them.

#include <array>
#include <string>
#include <string_view>

namespace titrava {

inline constexpr std::string_view kCategoryHeading = "Category";

enum class Category {
    AlkaliMetal,
    AlkalineEarthMetal,
    TransitionMetal,
    PostTransitionMetal,
    Metalloid,
    ReactiveNonmetal,
    Halogen,
    NobleGas,
    Lanthanide,
    Actinide,
    Unknown,
};

inline constexpr std::array<Category, 11> kCategories = {
    Category::AlkaliMetal,     Category::AlkalineEarthMetal,
    Category::TransitionMetal, Category::PostTransitionMetal,
    Category::Metalloid,       Category::ReactiveNonmetal,
    Category::Halogen,         Category::NobleGas,
    Category::Lanthanide,      Category::Actinide,
    Category::Unknown};

// The category a cell of the record names ("alkali metal"); Unknown for an empty cell or a
// text that names none.
Category categoryOf(std::string_view stored);

// The text as the record stores it: "alkali metal".
std::string_view categoryKey(Category category);

// The name in the user's language, as a legend shows it: "Alkali metal".
std::string categoryName(Category category);

}  // namespace titrava
