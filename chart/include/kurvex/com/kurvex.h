#pragma once
// The Kurvex control as a host sees it: identifiers, dispatch ids and the two dual interfaces
// `_Kurvex` and `_dUzuvUruv` in their function-table order. A host includes this header (and
// those it pulls in) and nothing else of the chart library.

#include <kurvex/com/dispatch.h>
#include <kurvex/com/factory.h>
#include <kurvex/com/persist.h>
#include <kurvex/com/site.h>

#include <cstdint>

namespace kurvex::com {

using OleColor = std::uint32_t;  // 0x00BBGGRR; the top bit set names a system colour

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

// Dispatch ids of `_Kurvex`.
namespace dispid {
inline constexpr DispId hWnd = 0x6803000C;
inline constexpr DispId Points = 0x6803000B;
inline constexpr DispId AllPointValue = 0x6003002A;
inline constexpr DispId PointValue = 0x6803000A;
inline constexpr DispId SetPointValue = 0x6003002B;
inline constexpr DispId AllPointSize = 0x6003002C;
inline constexpr DispId PointSize = 0x68030009;
inline constexpr DispId AllLineColor = 0x6003002E;
inline constexpr DispId LineColor = 0x68030008;
inline constexpr DispId AllLineStyle = 0x6003002F;
inline constexpr DispId LineStyle = 0x68030007;
inline constexpr DispId AllLineWidth = 0x60030030;
inline constexpr DispId LineWidth = 0x68030006;
inline constexpr DispId AllPointFillColor = 0x60030031;
inline constexpr DispId DefPointFillColor = 0x68030005;
inline constexpr DispId PointFillColor = 0x68030004;
inline constexpr DispId AllPointFillStyle = 0x60030032;
inline constexpr DispId DefPointFillStyle = 0x68030003;
inline constexpr DispId PointFillStyle = 0x68030002;
inline constexpr DispId AllPointShape = 0x60030033;
inline constexpr DispId DefPointShape = 0x68030001;
inline constexpr DispId PointShape = 0x68030000;
}  // namespace dispid

// Dispatch ids of `_dUzuvUruv`: several differ from `_Kurvex`, so a host must use the ids of
// the interface it holds.
namespace duzuv_dispid {
inline constexpr DispId hWnd = 0x6803000C;
inline constexpr DispId Points = 0x6803000B;
inline constexpr DispId AllPointValue = 0x6003000D;
inline constexpr DispId SetPointValue = 0x6003000E;
inline constexpr DispId PointValue = 0x6803000A;
inline constexpr DispId AllPointSize = 0x6003000F;
inline constexpr DispId PointSize = 0x68030009;
inline constexpr DispId AllLineColor = 0x60030010;
inline constexpr DispId LineColor = 0x68030008;
inline constexpr DispId AllLineStyle = 0x60030011;
inline constexpr DispId LineStyle = 0x68030007;
inline constexpr DispId AllLineWidth = 0x60030012;
inline constexpr DispId LineWidth = 0x68030006;
inline constexpr DispId AllPointFillColor = 0x60030013;
inline constexpr DispId PointFillColor = 0x68030005;
inline constexpr DispId AllPointFillStyle = 0x60030014;
inline constexpr DispId PointFillStyle = 0x68030004;
inline constexpr DispId AllPointShape = 0x60030015;
inline constexpr DispId PointShape = 0x68030003;
inline constexpr DispId DefPointFillColor = 0x68030002;
inline constexpr DispId DefPointFillStyle = 0x68030001;
inline constexpr DispId DefPointShape = 0x68030000;
}  // namespace duzuv_dispid

// `_Kurvex`, early bound. A get delivers its value through the trailing pointer. An omitted
// optional bound is passed as 0. A failing member returns status::fromErrorNumber(n) and
// leaves the error for ErrorInfoSource.
struct KurvexInterface : Dispatch {
    static constexpr Guid iid = guidOf("61BFD7E0-A5AE-4902-8709-2EF81B961912");

    virtual Status get_hWnd(std::int32_t* value) noexcept = 0;
    virtual Status get_Points(std::int16_t* value) noexcept = 0;
    virtual Status put_Points(std::int16_t value) noexcept = 0;
    virtual Status AllPointValue(float New_Val, float Upper, float Lower) noexcept = 0;
    virtual Status get_PointValue(std::int16_t Point, float* value) noexcept = 0;
    virtual Status SetPointValue(std::int16_t Point, float New_Val, float Upper,
                                 float Lower) noexcept = 0;
    virtual Status AllPointSize(float New_Val) noexcept = 0;
    virtual Status get_PointSize(std::int16_t Point, float* value) noexcept = 0;
    virtual Status put_PointSize(std::int16_t Point, float value) noexcept = 0;
    virtual Status AllLineColor(OleColor New_Color) noexcept = 0;
    virtual Status get_LineColor(std::int16_t vLine, OleColor* value) noexcept = 0;
    virtual Status put_LineColor(std::int16_t vLine, OleColor value) noexcept = 0;
    virtual Status AllLineStyle(std::int32_t New_Style) noexcept = 0;
    virtual Status get_LineStyle(std::int16_t vLine, std::int32_t* value) noexcept = 0;
    virtual Status put_LineStyle(std::int16_t vLine, std::int32_t value) noexcept = 0;
    virtual Status AllLineWidth(std::int16_t New_Width) noexcept = 0;
    virtual Status get_LineWidth(std::int16_t vLine, std::int16_t* value) noexcept = 0;
    virtual Status put_LineWidth(std::int16_t vLine, std::int16_t value) noexcept = 0;
    virtual Status AllPointFillColor(OleColor New_Color) noexcept = 0;
    virtual Status get_DefPointFillColor(OleColor* value) noexcept = 0;
    virtual Status put_DefPointFillColor(OleColor value) noexcept = 0;
    virtual Status get_PointFillColor(std::int16_t Point, OleColor* value) noexcept = 0;
    virtual Status put_PointFillColor(std::int16_t Point, OleColor value) noexcept = 0;
    virtual Status AllPointFillStyle(std::int32_t New_Style) noexcept = 0;
    virtual Status get_DefPointFillStyle(std::int32_t* value) noexcept = 0;
    virtual Status put_DefPointFillStyle(std::int32_t value) noexcept = 0;
    virtual Status get_PointFillStyle(std::int16_t Point, std::int32_t* value) noexcept = 0;
    virtual Status put_PointFillStyle(std::int16_t Point, std::int32_t value) noexcept = 0;
    virtual Status AllPointShape(std::int32_t New_Shape) noexcept = 0;
    virtual Status get_DefPointShape(std::int32_t* value) noexcept = 0;
    virtual Status put_DefPointShape(std::int32_t value) noexcept = 0;
    virtual Status get_PointShape(std::int16_t Point, std::int32_t* value) noexcept = 0;
    virtual Status put_PointShape(std::int16_t Point, std::int32_t value) noexcept = 0;

protected:
    ~KurvexInterface() = default;
};

// `_dUzuvUruv`, early bound: the same members in its own order.
struct DuzuvInterface : Dispatch {
    static constexpr Guid iid = guidOf("FFD86DFE-18B8-4D51-9A19-A2FB25EB9309");

    virtual Status get_hWnd(std::int32_t* value) noexcept = 0;
    virtual Status get_Points(std::int16_t* value) noexcept = 0;
    virtual Status put_Points(std::int16_t value) noexcept = 0;
    virtual Status AllPointValue(float New_Val, float Upper, float Lower) noexcept = 0;
    virtual Status SetPointValue(std::int16_t Point, float New_Val, float Upper,
                                 float Lower) noexcept = 0;
    virtual Status get_PointValue(std::int16_t Point, float* value) noexcept = 0;
    virtual Status AllPointSize(float New_Val) noexcept = 0;
    virtual Status get_PointSize(std::int16_t Point, float* value) noexcept = 0;
    virtual Status put_PointSize(std::int16_t Point, float value) noexcept = 0;
    virtual Status AllLineColor(OleColor New_Color) noexcept = 0;
    virtual Status get_LineColor(std::int16_t vLine, OleColor* value) noexcept = 0;
    virtual Status put_LineColor(std::int16_t vLine, OleColor value) noexcept = 0;
    virtual Status AllLineStyle(std::int32_t New_Style) noexcept = 0;
    virtual Status get_LineStyle(std::int16_t vLine, std::int32_t* value) noexcept = 0;
    virtual Status put_LineStyle(std::int16_t vLine, std::int32_t value) noexcept = 0;
    virtual Status AllLineWidth(std::int16_t New_Width) noexcept = 0;
    virtual Status get_LineWidth(std::int16_t vLine, std::int16_t* value) noexcept = 0;
    virtual Status put_LineWidth(std::int16_t vLine, std::int16_t value) noexcept = 0;
    virtual Status AllPointFillColor(OleColor New_Color) noexcept = 0;
    virtual Status get_PointFillColor(std::int16_t Point, OleColor* value) noexcept = 0;
    virtual Status put_PointFillColor(std::int16_t Point, OleColor value) noexcept = 0;
    virtual Status AllPointFillStyle(std::int32_t New_Style) noexcept = 0;
    virtual Status get_PointFillStyle(std::int16_t Point, std::int32_t* value) noexcept = 0;
    virtual Status put_PointFillStyle(std::int16_t Point, std::int32_t value) noexcept = 0;
    virtual Status AllPointShape(std::int32_t New_Shape) noexcept = 0;
    virtual Status get_PointShape(std::int16_t Point, std::int32_t* value) noexcept = 0;
    virtual Status put_PointShape(std::int16_t Point, std::int32_t value) noexcept = 0;
    virtual Status get_DefPointFillColor(OleColor* value) noexcept = 0;
    virtual Status put_DefPointFillColor(OleColor value) noexcept = 0;
    virtual Status get_DefPointFillStyle(std::int32_t* value) noexcept = 0;
    virtual Status put_DefPointFillStyle(std::int32_t value) noexcept = 0;
    virtual Status get_DefPointShape(std::int32_t* value) noexcept = 0;
    virtual Status put_DefPointShape(std::int32_t value) noexcept = 0;

protected:
    ~DuzuvInterface() = default;
};

// `__Kurvex`: the event interface. It has no members; the control raises no events.
inline constexpr Guid kurvexEventsIid = kurvexEventsId;

}  // namespace kurvex::com
