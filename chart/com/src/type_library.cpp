#include "type_library.h"

#include "member_tables.h"
#include <kurvex/com/kurvex.h>

#include <array>
#include <cstdint>

namespace kurvex::com {
namespace {

constexpr EnumValue kLineStyles[] = {
    {"LineTransparent", 0}, {"LineSolid", 1},      {"LineDash", 2},        {"LineDot", 3},
    {"LineDashDot", 4},     {"LineDashDotDot", 5}, {"LineInsideSolid", 6},
};
constexpr EnumValue kFillStyles[] = {
    {"FillSolid", 0},        {"FillTransparent", 1},    {"FillHorizontalLine", 2},
    {"FillVerticalLine", 3}, {"FillUpwardDiagonal", 4}, {"FillDownwardDiagonal", 5},
    {"FillCross", 6},        {"FillDiagonalCross", 7},
};
constexpr EnumValue kShapes[] = {
    {"ShapeRectangle", 0}, {"ShapeSquare", 1},           {"ShapeOval", 2},
    {"ShapeCircle", 3},    {"ShapeRoundedRectangle", 4}, {"ShapeRoundedSquare", 5},
};
constexpr const char* kRunTimeLibrary = "host run-time library 6.0";
constexpr EnumInfo kEnums[] = {
    {"LineStyleCode", lineStyleEnumId, kRunTimeLibrary, kLineStyles, std::size(kLineStyles)},
    {"FillStyleCode", fillStyleEnumId, kRunTimeLibrary, kFillStyles, std::size(kFillStyles)},
    {"ShapeCode", shapeEnumId, kRunTimeLibrary, kShapes, std::size(kShapes)},
};

constexpr ImportedType kImports[] = {
    {"IDispatch", "stdole", 2, 0},
    {"OLE_COLOR", "stdole", 2, 0},
    {"LineStyleCode", "host run-time library", 6, 0},
    {"FillStyleCode", "host run-time library", 6, 0},
    {"ShapeCode", "host run-time library", 6, 0},
};

constexpr ImplementedInterface kKurvexImplements[] = {
    {"_Kurvex", implementsDefault},
    {"_dUzuvUruv", 0},
    {"__Kurvex", implementsDefault | implementsSource},
};
constexpr ImplementedInterface kDuzuvImplements[] = {{"_dUzuvUruv", implementsDefault}};

const TypeEntry kTypes[] = {
    {"_Kurvex", TypeKind::DispatchInterface, KurvexInterface::iid, kurvexInterfaceInfo().flags,
     &kurvexInterfaceInfo(), nullptr, 0},
    {"Kurvex", TypeKind::Class, kurvexClassId, classControl, nullptr, kKurvexImplements,
     std::size(kKurvexImplements)},
    {"_dUzuvUruv", TypeKind::DispatchInterface, DuzuvInterface::iid, duzuvInterfaceInfo().flags,
     &duzuvInterfaceInfo(), nullptr, 0},
    {"dUzuvUruv", TypeKind::Class, duzuvClassId, 0, nullptr, kDuzuvImplements,
     std::size(kDuzuvImplements)},
    {"__Kurvex", TypeKind::DispatchInterface, kurvexEventsIid, kurvexEventsInfo().flags,
     &kurvexEventsInfo(), nullptr, 0},
};

// recompose on resize | cannot link inside | inside-out | activate when visible | no UI
// activation | alignable | set client site first
constexpr std::uint32_t kMiscStatus = 0x1 | 0x10 | 0x80 | 0x100 | 0x4000 | 0x8000 | 0x20000;
static_assert(kMiscStatus == 0x2C191);

constexpr ClassRegistration kClasses[] = {
    {"Kurvex", kurvexClassId, kurvexProgId, kMiscStatus, 30000, true},
    {"dUzuvUruv", duzuvClassId, nullptr, 0, 0, false},
};

// The toolbox picture: '#' dark blue zig-zag, '+' light grey grid, '.' white field.
constexpr int kPictureWidth = 16;
constexpr int kPictureHeight = 15;
constexpr const char* kPicture[kPictureHeight] = {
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

constexpr auto kPicturePixels = [] {
    std::array<std::uint8_t, kPictureWidth * kPictureHeight * 3> pixels{};
    std::size_t at = 0;
    for (const char* row : kPicture)
        for (int x = 0; x < kPictureWidth; ++x)
            for (std::uint8_t channel : colourOf(row[x]))
                pixels[at++] = channel;
    return pixels;
}();

const TypeLibraryInfo kLibrary{
    "prjKurvex",
    "Kurvex Control",
    libraryId,
    3,
    0,
    1033,
    0,
    libraryControl,
    SystemKind::Win32,
    kTypes,
    std::size(kTypes),
    kEnums,
    std::size(kEnums),
    kImports,
    std::size(kImports),
    kClasses,
    std::size(kClasses),
    "Apartment",
    {kPictureWidth, kPictureHeight, 24, kPicturePixels.data()},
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
    return kLibrary;
}
const ClassRegistration& kurvexClassRegistration()
{
    return kClasses[0];
}

}  // namespace kurvex::com
