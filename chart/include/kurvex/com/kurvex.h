#pragma once
// The Kurvex control as a host sees it: identifiers, and the two dual interfaces `_Kurvex` and
// `_dUzuvUruv`, each written once as a list of its members (name, dispatch id, arguments) in
// function-table order, from which its dispatch ids and early-bound functions are declared.
// A host includes this header (and those it pulls in) and nothing else of the chart library.

#include <kurvex/com/dispatch.h>
#include <kurvex/com/factory.h>
#include <kurvex/com/member_list.h>
#include <kurvex/com/persist.h>
#include <kurvex/com/site.h>

#include <cstdint>

namespace kurvex::com {

// Fixed once, the same in every build: hosts bind to them.
inline constexpr Guid libraryId = guidOf("7E738DCF-0586-497C-BA0A-991750857557");
inline constexpr Guid kurvexClassId = guidOf("7A726951-2E37-43B3-940A-411720283FDC");
inline constexpr Guid duzuvClassId = guidOf("5A33BFA1-D754-480B-BBCF-56C723855D42");
inline constexpr Guid kurvexEventsId = guidOf("5B6B3797-E81D-4233-804D-FDAD49F1B9C1");
inline constexpr Guid lineStyleEnumId = guidOf("2A58D605-A4D4-47D5-AB38-9FF7F313919E");
inline constexpr Guid fillStyleEnumId = guidOf("CA77C716-D85B-41C7-B88D-9D006FBDDFFA");
inline constexpr Guid shapeEnumId = guidOf("D43EC430-2DD8-4234-9A85-EA824D75CC19");

inline constexpr const char* kurvexProgId = "prjKurvex.Kurvex";
inline constexpr const char* libraryFileName = "libKurvex.so";

// clang-format off

// The members of `_Kurvex`, one row each in function-table order; member_list.h says how a row
// reads. dispid::<name> holds each name's dispatch id.
#define KURVEX_MEMBERS(X) \
    X(Get,    0x6803000C, hWnd,              (),                                                   I4,        "Get hWnd of usercontrol for API operations.") \
    X(Get,    0x6803000B, Points,            (),                                                   I2,        "Get/Set number of line points") \
    X(Put,    0x6803000B, Points,            (),                                                   I2,        "Get/Set number of line points") \
    X(Method, 0x6003002A, AllPointValue,     ((R4, New_Val), (R4, Upper, optional), (R4, Lower, optional)), None, "Set all points to the same value") \
    X(Get,    0x6803000A, PointValue,        ((I2, Point)),                                        R4,        "Get specified point value") \
    X(Method, 0x6003002B, SetPointValue,     ((I2, Point), (R4, New_Val), (R4, Upper, optional), (R4, Lower, optional)), None, \
      "Set specified point value. Use optional Upper and Lower values to define the respective boundaries of the " \
      "point value window. If left out, point values are assumed to be in percentages (of control height)") \
    X(Method, 0x6003002C, AllPointSize,      ((R4, New_Val)),                                      None,      "Set all points to the same size") \
    X(Get,    0x68030009, PointSize,         ((I2, Point)),                                        R4,        "Get/Set specified point size") \
    X(Put,    0x68030009, PointSize,         ((I2, Point)),                                        R4,        "Get/Set specified point size") \
    X(Method, 0x6003002E, AllLineColor,      ((Color, New_Color)),                                 None,      "Set all lines to the same color") \
    X(Get,    0x68030008, LineColor,         ((I2, vLine)),                                        Color,     "Get/Set specified line color") \
    X(Put,    0x68030008, LineColor,         ((I2, vLine)),                                        Color,     "Get/Set specified line color") \
    X(Method, 0x6003002F, AllLineStyle,      ((LineStyle, New_Style)),                             None,      "Set all lines to the same style") \
    X(Get,    0x68030007, LineStyle,         ((I2, vLine)),                                        LineStyle, "Get/Set specified line style") \
    X(Put,    0x68030007, LineStyle,         ((I2, vLine)),                                        LineStyle, "Get/Set specified line style") \
    X(Method, 0x60030030, AllLineWidth,      ((I2, New_Width)),                                    None,      "Set all lines to the same width") \
    X(Get,    0x68030006, LineWidth,         ((I2, vLine)),                                        I2,        "Get/Set specified line width") \
    X(Put,    0x68030006, LineWidth,         ((I2, vLine)),                                        I2,        "Get/Set specified line width") \
    X(Method, 0x60030031, AllPointFillColor, ((Color, New_Color)),                                 None,      "Set all points to the same fill color") \
    X(Get,    0x68030005, DefPointFillColor, (),                                                   Color,     "Default point fill color") \
    X(Put,    0x68030005, DefPointFillColor, (),                                                   Color,     "Default point fill color") \
    X(Get,    0x68030004, PointFillColor,    ((I2, Point)),                                        Color,     "Get/Set specified point fill color") \
    X(Put,    0x68030004, PointFillColor,    ((I2, Point)),                                        Color,     "Get/Set specified point fill color") \
    X(Method, 0x60030032, AllPointFillStyle, ((FillStyle, New_Style)),                             None,      "Set all points to the same fill style") \
    X(Get,    0x68030003, DefPointFillStyle, (),                                                   FillStyle, "Default point fill style") \
    X(Put,    0x68030003, DefPointFillStyle, (),                                                   FillStyle, "Default point fill style") \
    X(Get,    0x68030002, PointFillStyle,    ((I2, Point)),                                        FillStyle, "Get/Set specified point fill style") \
    X(Put,    0x68030002, PointFillStyle,    ((I2, Point)),                                        FillStyle, "Get/Set specified point fill style") \
    X(Method, 0x60030033, AllPointShape,     ((Shape, New_Shape)),                                 None,      "Set all points to the same shape") \
    X(Get,    0x68030001, DefPointShape,     (),                                                   Shape,     "Default point shape") \
    X(Put,    0x68030001, DefPointShape,     (),                                                   Shape,     "Default point shape") \
    X(Get,    0x68030000, PointShape,        ((I2, Point)),                                        Shape,     "Get/Set specified point shape") \
    X(Put,    0x68030000, PointShape,        ((I2, Point)),                                        Shape,     "Get/Set specified point shape")

// The members of `_dUzuvUruv`: the same names and arguments in an order of their own, several
// with other dispatch ids, no help strings. duzuv_dispid::<name> holds each name's dispatch id.
#define KURVEX_DUZUV_MEMBERS(X) \
    X(Get,    0x6803000C, hWnd,              (),                                                   I4,        "") \
    X(Get,    0x6803000B, Points,            (),                                                   I2,        "") \
    X(Put,    0x6803000B, Points,            (),                                                   I2,        "") \
    X(Method, 0x6003000D, AllPointValue,     ((R4, New_Val), (R4, Upper, optional), (R4, Lower, optional)), None, "") \
    X(Method, 0x6003000E, SetPointValue,     ((I2, Point), (R4, New_Val), (R4, Upper, optional), (R4, Lower, optional)), None, "") \
    X(Get,    0x6803000A, PointValue,        ((I2, Point)),                                        R4,        "") \
    X(Method, 0x6003000F, AllPointSize,      ((R4, New_Val)),                                      None,      "") \
    X(Get,    0x68030009, PointSize,         ((I2, Point)),                                        R4,        "") \
    X(Put,    0x68030009, PointSize,         ((I2, Point)),                                        R4,        "") \
    X(Method, 0x60030010, AllLineColor,      ((Color, New_Color)),                                 None,      "") \
    X(Get,    0x68030008, LineColor,         ((I2, vLine)),                                        Color,     "") \
    X(Put,    0x68030008, LineColor,         ((I2, vLine)),                                        Color,     "") \
    X(Method, 0x60030011, AllLineStyle,      ((LineStyle, New_Style)),                             None,      "") \
    X(Get,    0x68030007, LineStyle,         ((I2, vLine)),                                        LineStyle, "") \
    X(Put,    0x68030007, LineStyle,         ((I2, vLine)),                                        LineStyle, "") \
    X(Method, 0x60030012, AllLineWidth,      ((I2, New_Width)),                                    None,      "") \
    X(Get,    0x68030006, LineWidth,         ((I2, vLine)),                                        I2,        "") \
    X(Put,    0x68030006, LineWidth,         ((I2, vLine)),                                        I2,        "") \
    X(Method, 0x60030013, AllPointFillColor, ((Color, New_Color)),                                 None,      "") \
    X(Get,    0x68030005, PointFillColor,    ((I2, Point)),                                        Color,     "") \
    X(Put,    0x68030005, PointFillColor,    ((I2, Point)),                                        Color,     "") \
    X(Method, 0x60030014, AllPointFillStyle, ((FillStyle, New_Style)),                             None,      "") \
    X(Get,    0x68030004, PointFillStyle,    ((I2, Point)),                                        FillStyle, "") \
    X(Put,    0x68030004, PointFillStyle,    ((I2, Point)),                                        FillStyle, "") \
    X(Method, 0x60030015, AllPointShape,     ((Shape, New_Shape)),                                 None,      "") \
    X(Get,    0x68030003, PointShape,        ((I2, Point)),                                        Shape,     "") \
    X(Put,    0x68030003, PointShape,        ((I2, Point)),                                        Shape,     "") \
    X(Get,    0x68030002, DefPointFillColor, (),                                                   Color,     "") \
    X(Put,    0x68030002, DefPointFillColor, (),                                                   Color,     "") \
    X(Get,    0x68030001, DefPointFillStyle, (),                                                   FillStyle, "") \
    X(Put,    0x68030001, DefPointFillStyle, (),                                                   FillStyle, "") \
    X(Get,    0x68030000, DefPointShape,     (),                                                   Shape,     "") \
    X(Put,    0x68030000, DefPointShape,     (),                                                   Shape,     "")

// clang-format on

namespace dispid {
KURVEX_MEMBERS(KURVEX_DISPID)
}  // namespace dispid

// Several ids differ from `_Kurvex`, so a host must use the ids of the interface it holds.
namespace duzuv_dispid {
KURVEX_DUZUV_MEMBERS(KURVEX_DISPID)
}  // namespace duzuv_dispid

// `_Kurvex`, early bound. A get delivers its value through the trailing pointer. An omitted
// optional bound is passed as 0. A failing member returns status::fromErrorNumber(n) and
// leaves the error for ErrorInfoSource.
struct KurvexInterface : Dispatch {
    static constexpr Guid iid = guidOf("61BFD7E0-A5AE-4902-8709-2EF81B961912");
    KURVEX_MEMBERS(KURVEX_DECLARE_PURE)

protected:
    ~KurvexInterface() = default;
};

// `_dUzuvUruv`, early bound: the same members in its own order.
struct DuzuvInterface : Dispatch {
    static constexpr Guid iid = guidOf("FFD86DFE-18B8-4D51-9A19-A2FB25EB9309");
    KURVEX_DUZUV_MEMBERS(KURVEX_DECLARE_PURE)

protected:
    ~DuzuvInterface() = default;
};

// `__Kurvex`: the event interface. It has no members; the control raises no events.
inline constexpr Guid kurvexEventsIid = kurvexEventsId;

}  // namespace kurvex::com
