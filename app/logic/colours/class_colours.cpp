#include <logic/colours/class_colours.h>

namespace titrava {
namespace {

CellColours filled(Rgb fill)
{
    return {fill, textColourOn(fill), false};
}

}  // namespace

CellColours categoryColours(Category category)
{
    switch (category) {
    case Category::AlkaliMetal:
        return filled({0xE6, 0x9F, 0x00});  // Okabe-Ito orange
    case Category::AlkalineEarthMetal:
        return filled({0xDD, 0xCC, 0x77});  // Tol muted: sand
    case Category::TransitionMetal:
        return filled({0xCC, 0x66, 0x77});  // rose
    case Category::PostTransitionMetal:
        return filled({0x88, 0xCC, 0xEE});  // cyan
    case Category::Metalloid:
        return filled({0x99, 0x99, 0x33});  // olive
    case Category::ReactiveNonmetal:
        return filled({0x11, 0x77, 0x33});  // green
    case Category::Halogen:
        return filled({0x44, 0xAA, 0x99});  // teal
    case Category::NobleGas:
        return filled({0x33, 0x22, 0x88});  // indigo
    case Category::Lanthanide:
        return filled({0xAA, 0x44, 0x99});  // purple
    case Category::Actinide:
        return filled({0x88, 0x22, 0x55});  // wine
    case Category::Unknown:
        break;
    }
    return noValueColours();
}

CellColours blockColours(Block block)
{
    switch (block) {
    case Block::S:
        return filled({0xEE, 0x66, 0x77});  // Tol bright: red
    case Block::P:
        return filled({0xCC, 0xBB, 0x44});  // yellow
    case Block::D:
        return filled({0x44, 0x77, 0xAA});  // blue
    case Block::F:
        break;
    }
    return filled({0x22, 0x88, 0x33});  // green
}

CellColours stateColours(MatterState state)
{
    switch (state) {
    case MatterState::Solid:
        return filled({0xCC, 0xBB, 0x44});  // Tol bright: yellow
    case MatterState::Liquid:
        return filled({0x44, 0x77, 0xAA});  // blue
    case MatterState::Gas:
        return filled({0xEE, 0x66, 0x77});  // red
    case MatterState::Unknown:
        break;
    }
    return noValueColours();
}

}  // namespace titrava
