#include "type_library.h"

#include "member_tables.h"
#include <kurvex/com/kurvex.h>

#include <array>
#include <cstdint>

namespace kurvex::com {
namespace {

constexpr EnumValue lineStyles[] = {
    {"LineTransparent", 0}, {"LineSolid", 1},      {"LineDash", 2},        {"LineDot", 3},
    {"LineDashDot", 4},     {"LineDashDotDot", 5}, {"LineInsideSolid", 6},
};
constexpr EnumValue fillStyles[] = {
    {"FillSolid", 0},        {"FillTransparent", 1},    {"FillHorizontalLine", 2},
    {"FillVerticalLine", 3}, {"FillUpwardDiagonal", 4}, {"FillDownwardDiagonal", 5},
    {"FillCross", 6},        {"FillDiagonalCross", 7},
};
constexpr EnumValue shapes[] = {
    {"ShapeRectangle", 0}, {"ShapeSquare", 1},           {"ShapeOval", 2},
    {"ShapeCircle", 3},    {"ShapeRoundedRectangle", 4}, {"ShapeRoundedSquare", 5},
};
constexpr const char* runTimeLibrary = "host run-time library 6.0";
constexpr EnumInfo enums[] = {
    {"LineStyleCode", lineStyleEnumId, runTimeLibrary, lineStyles, std::size(lineStyles)},
    {"FillStyleCode", fillStyleEnumId, runTimeLibrary, fillStyles, std::size(fillStyles)},
    {"ShapeCode", shapeEnumId, runTimeLibrary, shapes, std::size(shapes)},
};

constexpr ImportedType imports[] = {
    {"IDispatch", "stdole", 2, 0},
    {"OLE_COLOR", "stdole", 2, 0},
    {"LineStyleCode", "host run-time library", 6, 0},
    {"FillStyleCode", "host run-time library", 6, 0},
    {"ShapeCode", "host run-time library", 6, 0},
};

constexpr ImplementedInterface kurvexImplements[] = {
    {"_Kurvex", implementsDefault},
    {"_dUzuvUruv", 0},
    {"__Kurvex", implementsDefault | implementsSource},
};
constexpr ImplementedInterface duzuvImplements[] = {{"_dUzuvUruv", implementsDefault}};

const TypeEntry types[] = {
    {"_Kurvex", TypeKind::DispatchInterface, KurvexInterface::iid, kurvexInterfaceInfo().flags,
     &kurvexInterfaceInfo(), nullptr, 0},
    {"Kurvex", TypeKind::Class, kurvexClassId, classControl, nullptr, kurvexImplements,
     std::size(kurvexImplements)},
    {"_dUzuvUruv", TypeKind::DispatchInterface, DuzuvInterface::iid, duzuvInterfaceInfo().flags,
     &duzuvInterfaceInfo(), nullptr, 0},
    {"dUzuvUruv", TypeKind::Class, duzuvClassId, 0, nullptr, duzuvImplements,
     std::size(duzuvImplements)},
    {"__Kurvex", TypeKind::DispatchInterface, kurvexEventsIid, kurvexEventsInfo().flags,
     &kurvexEventsInfo(), nullptr, 0},
};

// recompose on resize | cannot link inside | inside-out | activate when visible | no UI
// activation | alignable | set client site first
constexpr std::uint32_t miscStatus = 0x1 | 0x10 | 0x80 | 0x100 | 0x4000 | 0x8000 | 0x20000;
static_assert(miscStatus == 0x2C191);

constexpr ClassRegistration classes[] = {
    {"Kurvex", kurvexClassId, kurvexProgId, miscStatus, 30000, true},
    {"dUzuvUruv", duzuvClassId, nullptr, 0, 0, false},
};

// The toolbox picture: '#' dark blue zig-zag, '+' light grey grid, '.' white field.
constexpr int pictureWidth = 16;
constexpr int pictureHeight = 15;
constexpr const char* picture[pictureHeight] = {
    "++++++++++++++++", "+....+....+....+", "+....+....+.#..+", "+...#+....+.#..+",
    "+...##....+#.#.+", "+++#+#++++#+++#+", "+..#.+#...#...#+", "+.#..+#...#...#+",
    "+.#..+.#.#+....#", "+#...+.##.+....+", "+#++++++#+++++++", "#....+....+....+",
    "#....+....+....+", "+....+....+....+", "+....+....+....+",
};

constexpr std::array<std::uint8_t, 3> colourOf(char c)
{
    if (c == '#')
        return {0x00, 0x00, 0x80};
    if (c == '+')
        return {0xC0, 0xC0, 0xC0};
    return {0xFF, 0xFF, 0xFF};
}

constexpr auto picturePixels = [] {
    std::array<std::uint8_t, pictureWidth * pictureHeight * 3> pixels{};
    std::size_t at = 0;
    for (const char* row : picture)
        for (int x = 0; x < pictureWidth; ++x)
            for (std::uint8_t channel : colourOf(row[x]))
                pixels[at++] = channel;
    return pixels;
}();

const TypeLibraryInfo library{
    "prjKurvex",
    "Kurvex Control",
    libraryId,
    3,
    0,
    1033,
    0,
    libraryControl,
    SystemKind::Win32,
    types,
    std::size(types),
    enums,
    std::size(enums),
    imports,
    std::size(imports),
    classes,
    std::size(classes),
    "Apartment",
    {pictureWidth, pictureHeight, 24, picturePixels.data()},
    {{1, 0, 0, 0},
     {1, 0, 0, 0},
     "1.00",
     "1.00",
     "2d Segmented Line Control",
     "Windows 95/98/NT ActiveX",
     "Kurvex",
     "Kurvex",
     "Kurvex.ocx",
     true},
};

}  // namespace

const TypeLibraryInfo& kurvexTypeLibrary()
{
    return library;
}
const ClassRegistration& kurvexClassRegistration()
{
    return classes[0];
}

}  // namespace kurvex::com
