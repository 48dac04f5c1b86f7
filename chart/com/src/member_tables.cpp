#include "member_tables.h"

#include <array>

namespace kurvex::com {
namespace {

using K = KurvexInterface;
using D = DuzuvInterface;
using P = ParamType;
constexpr auto Get = MemberKind::Get;
constexpr auto Put = MemberKind::Put;
constexpr auto Method = MemberKind::Method;

constexpr ParamInfo pointArg[] = {{"Point", P::I2, false}};
constexpr ParamInfo lineArg[] = {{"vLine", P::I2, false}};
constexpr ParamInfo allPointValueArgs[] = {
    {"New_Val", P::R4, false}, {"Upper", P::R4, true}, {"Lower", P::R4, true}};
constexpr ParamInfo setPointValueArgs[] = {{"Point", P::I2, false},
                                           {"New_Val", P::R4, false},
                                           {"Upper", P::R4, true},
                                           {"Lower", P::R4, true}};
constexpr ParamInfo sizeArg[] = {{"New_Val", P::R4, false}};
constexpr ParamInfo colorArg[] = {{"New_Color", P::Color, false}};
constexpr ParamInfo lineStyleArg[] = {{"New_Style", P::LineStyle, false}};
constexpr ParamInfo widthArg[] = {{"New_Width", P::I2, false}};
constexpr ParamInfo fillStyleArg[] = {{"New_Style", P::FillStyle, false}};
constexpr ParamInfo shapeArg[] = {{"New_Shape", P::Shape, false}};

template <std::size_t N>
constexpr MemberInfo member(DispId id, const char* name, MemberKind kind,
                            const ParamInfo (&params)[N], P value, const char* help)
{
    return {id, name, kind, params, N, value, help};
}
constexpr MemberInfo member(DispId id, const char* name, MemberKind kind, P value, const char* help)
{
    return {id, name, kind, nullptr, 0, value, help};
}

constexpr const char* setPointValueHelp = "Set specified point value. Use optional Upper and Lower "
                                          "values to define the respective boundaries of the "
                                          "point value window. If left out, point values are "
                                          "assumed to be in percentages (of control height)";

namespace kd = dispid;
constexpr Binding<K> kurvexTable[] = {
    {member(kd::hWnd, "hWnd", Get, P::I4, "Get hWnd of usercontrol for API operations."),
     thunk<&K::get_hWnd>},
    {member(kd::Points, "Points", Get, P::I2, "Get/Set number of line points"),
     thunk<&K::get_Points>},
    {member(kd::Points, "Points", Put, P::I2, "Get/Set number of line points"),
     thunk<&K::put_Points>},
    {member(kd::AllPointValue, "AllPointValue", Method, allPointValueArgs, P::None,
            "Set all points to the same value"),
     thunk<&K::AllPointValue>},
    {member(kd::PointValue, "PointValue", Get, pointArg, P::R4, "Get specified point value"),
     thunk<&K::get_PointValue>},
    {member(kd::SetPointValue, "SetPointValue", Method, setPointValueArgs, P::None,
            setPointValueHelp),
     thunk<&K::SetPointValue>},
    {member(kd::AllPointSize, "AllPointSize", Method, sizeArg, P::None,
            "Set all points to the same size"),
     thunk<&K::AllPointSize>},
    {member(kd::PointSize, "PointSize", Get, pointArg, P::R4, "Get/Set specified point size"),
     thunk<&K::get_PointSize>},
    {member(kd::PointSize, "PointSize", Put, pointArg, P::R4, "Get/Set specified point size"),
     thunk<&K::put_PointSize>},
    {member(kd::AllLineColor, "AllLineColor", Method, colorArg, P::None,
            "Set all lines to the same color"),
     thunk<&K::AllLineColor>},
    {member(kd::LineColor, "LineColor", Get, lineArg, P::Color, "Get/Set specified line color"),
     thunk<&K::get_LineColor>},
    {member(kd::LineColor, "LineColor", Put, lineArg, P::Color, "Get/Set specified line color"),
     thunk<&K::put_LineColor>},
    {member(kd::AllLineStyle, "AllLineStyle", Method, lineStyleArg, P::None,
            "Set all lines to the same style"),
     thunk<&K::AllLineStyle>},
    {member(kd::LineStyle, "LineStyle", Get, lineArg, P::LineStyle, "Get/Set specified line style"),
     thunk<&K::get_LineStyle>},
    {member(kd::LineStyle, "LineStyle", Put, lineArg, P::LineStyle, "Get/Set specified line style"),
     thunk<&K::put_LineStyle>},
    {member(kd::AllLineWidth, "AllLineWidth", Method, widthArg, P::None,
            "Set all lines to the same width"),
     thunk<&K::AllLineWidth>},
    {member(kd::LineWidth, "LineWidth", Get, lineArg, P::I2, "Get/Set specified line width"),
     thunk<&K::get_LineWidth>},
    {member(kd::LineWidth, "LineWidth", Put, lineArg, P::I2, "Get/Set specified line width"),
     thunk<&K::put_LineWidth>},
    {member(kd::AllPointFillColor, "AllPointFillColor", Method, colorArg, P::None,
            "Set all points to the same fill color"),
     thunk<&K::AllPointFillColor>},
    {member(kd::DefPointFillColor, "DefPointFillColor", Get, P::Color, "Default point fill color"),
     thunk<&K::get_DefPointFillColor>},
    {member(kd::DefPointFillColor, "DefPointFillColor", Put, P::Color, "Default point fill color"),
     thunk<&K::put_DefPointFillColor>},
    {member(kd::PointFillColor, "PointFillColor", Get, pointArg, P::Color,
            "Get/Set specified point fill color"),
     thunk<&K::get_PointFillColor>},
    {member(kd::PointFillColor, "PointFillColor", Put, pointArg, P::Color,
            "Get/Set specified point fill color"),
     thunk<&K::put_PointFillColor>},
    {member(kd::AllPointFillStyle, "AllPointFillStyle", Method, fillStyleArg, P::None,
            "Set all points to the same fill style"),
     thunk<&K::AllPointFillStyle>},
    {member(kd::DefPointFillStyle, "DefPointFillStyle", Get, P::FillStyle,
            "Default point fill style"),
     thunk<&K::get_DefPointFillStyle>},
    {member(kd::DefPointFillStyle, "DefPointFillStyle", Put, P::FillStyle,
            "Default point fill style"),
     thunk<&K::put_DefPointFillStyle>},
    {member(kd::PointFillStyle, "PointFillStyle", Get, pointArg, P::FillStyle,
            "Get/Set specified point fill style"),
     thunk<&K::get_PointFillStyle>},
    {member(kd::PointFillStyle, "PointFillStyle", Put, pointArg, P::FillStyle,
            "Get/Set specified point fill style"),
     thunk<&K::put_PointFillStyle>},
    {member(kd::AllPointShape, "AllPointShape", Method, shapeArg, P::None,
            "Set all points to the same shape"),
     thunk<&K::AllPointShape>},
    {member(kd::DefPointShape, "DefPointShape", Get, P::Shape, "Default point shape"),
     thunk<&K::get_DefPointShape>},
    {member(kd::DefPointShape, "DefPointShape", Put, P::Shape, "Default point shape"),
     thunk<&K::put_DefPointShape>},
    {member(kd::PointShape, "PointShape", Get, pointArg, P::Shape, "Get/Set specified point shape"),
     thunk<&K::get_PointShape>},
    {member(kd::PointShape, "PointShape", Put, pointArg, P::Shape, "Get/Set specified point shape"),
     thunk<&K::put_PointShape>},
};

namespace dd = duzuv_dispid;
constexpr Binding<D> duzuvTable[] = {
    {member(dd::hWnd, "hWnd", Get, P::I4, ""), thunk<&D::get_hWnd>},
    {member(dd::Points, "Points", Get, P::I2, ""), thunk<&D::get_Points>},
    {member(dd::Points, "Points", Put, P::I2, ""), thunk<&D::put_Points>},
    {member(dd::AllPointValue, "AllPointValue", Method, allPointValueArgs, P::None, ""),
     thunk<&D::AllPointValue>},
    {member(dd::SetPointValue, "SetPointValue", Method, setPointValueArgs, P::None, ""),
     thunk<&D::SetPointValue>},
    {member(dd::PointValue, "PointValue", Get, pointArg, P::R4, ""), thunk<&D::get_PointValue>},
    {member(dd::AllPointSize, "AllPointSize", Method, sizeArg, P::None, ""),
     thunk<&D::AllPointSize>},
    {member(dd::PointSize, "PointSize", Get, pointArg, P::R4, ""), thunk<&D::get_PointSize>},
    {member(dd::PointSize, "PointSize", Put, pointArg, P::R4, ""), thunk<&D::put_PointSize>},
    {member(dd::AllLineColor, "AllLineColor", Method, colorArg, P::None, ""),
     thunk<&D::AllLineColor>},
    {member(dd::LineColor, "LineColor", Get, lineArg, P::Color, ""), thunk<&D::get_LineColor>},
    {member(dd::LineColor, "LineColor", Put, lineArg, P::Color, ""), thunk<&D::put_LineColor>},
    {member(dd::AllLineStyle, "AllLineStyle", Method, lineStyleArg, P::None, ""),
     thunk<&D::AllLineStyle>},
    {member(dd::LineStyle, "LineStyle", Get, lineArg, P::LineStyle, ""), thunk<&D::get_LineStyle>},
    {member(dd::LineStyle, "LineStyle", Put, lineArg, P::LineStyle, ""), thunk<&D::put_LineStyle>},
    {member(dd::AllLineWidth, "AllLineWidth", Method, widthArg, P::None, ""),
     thunk<&D::AllLineWidth>},
    {member(dd::LineWidth, "LineWidth", Get, lineArg, P::I2, ""), thunk<&D::get_LineWidth>},
    {member(dd::LineWidth, "LineWidth", Put, lineArg, P::I2, ""), thunk<&D::put_LineWidth>},
    {member(dd::AllPointFillColor, "AllPointFillColor", Method, colorArg, P::None, ""),
     thunk<&D::AllPointFillColor>},
    {member(dd::PointFillColor, "PointFillColor", Get, pointArg, P::Color, ""),
     thunk<&D::get_PointFillColor>},
    {member(dd::PointFillColor, "PointFillColor", Put, pointArg, P::Color, ""),
     thunk<&D::put_PointFillColor>},
    {member(dd::AllPointFillStyle, "AllPointFillStyle", Method, fillStyleArg, P::None, ""),
     thunk<&D::AllPointFillStyle>},
    {member(dd::PointFillStyle, "PointFillStyle", Get, pointArg, P::FillStyle, ""),
     thunk<&D::get_PointFillStyle>},
    {member(dd::PointFillStyle, "PointFillStyle", Put, pointArg, P::FillStyle, ""),
     thunk<&D::put_PointFillStyle>},
    {member(dd::AllPointShape, "AllPointShape", Method, shapeArg, P::None, ""),
     thunk<&D::AllPointShape>},
    {member(dd::PointShape, "PointShape", Get, pointArg, P::Shape, ""), thunk<&D::get_PointShape>},
    {member(dd::PointShape, "PointShape", Put, pointArg, P::Shape, ""), thunk<&D::put_PointShape>},
    {member(dd::DefPointFillColor, "DefPointFillColor", Get, P::Color, ""),
     thunk<&D::get_DefPointFillColor>},
    {member(dd::DefPointFillColor, "DefPointFillColor", Put, P::Color, ""),
     thunk<&D::put_DefPointFillColor>},
    {member(dd::DefPointFillStyle, "DefPointFillStyle", Get, P::FillStyle, ""),
     thunk<&D::get_DefPointFillStyle>},
    {member(dd::DefPointFillStyle, "DefPointFillStyle", Put, P::FillStyle, ""),
     thunk<&D::put_DefPointFillStyle>},
    {member(dd::DefPointShape, "DefPointShape", Get, P::Shape, ""), thunk<&D::get_DefPointShape>},
    {member(dd::DefPointShape, "DefPointShape", Put, P::Shape, ""), thunk<&D::put_DefPointShape>},
};

static_assert(std::size(kurvexTable) == 33 && std::size(duzuvTable) == 33);

template <typename Interface, std::size_t N>
constexpr std::array<MemberInfo, N> infosOf(const Binding<Interface> (&table)[N])
{
    std::array<MemberInfo, N> infos{};
    for (std::size_t i = 0; i < N; ++i)
        infos[i] = table[i].info;
    return infos;
}

constexpr auto kurvexInfos = infosOf(kurvexTable);
constexpr auto duzuvInfos = infosOf(duzuvTable);

constexpr std::uint32_t dualFlags = interfaceHidden | interfaceDual | interfaceNonExtensible |
                                    interfaceAutomation | interfaceDispatchable;

constexpr InterfaceInfo kurvexInfo{"_Kurvex", KurvexInterface::iid, dualFlags, kurvexInfos.data(),
                                   33};
constexpr InterfaceInfo duzuvInfo{"_dUzuvUruv", DuzuvInterface::iid, dualFlags, duzuvInfos.data(),
                                  33};
constexpr InterfaceInfo eventsInfo{"__Kurvex", kurvexEventsIid,
                                   interfaceHidden | interfaceNonExtensible | interfaceDispatchable,
                                   nullptr, 0};

}  // namespace

std::span<const Binding<KurvexInterface>> kurvexBindings()
{
    return kurvexTable;
}
std::span<const Binding<DuzuvInterface>> duzuvBindings()
{
    return duzuvTable;
}

const InterfaceInfo& kurvexInterfaceInfo()
{
    return kurvexInfo;
}
const InterfaceInfo& duzuvInterfaceInfo()
{
    return duzuvInfo;
}
const InterfaceInfo& kurvexEventsInfo()
{
    return eventsInfo;
}

}  // namespace kurvex::com
