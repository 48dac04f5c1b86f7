#include "member_tables.h"

#include <array>

namespace kurvex::com {
namespace {

// clang-format off
// A row's arguments as type information, in an array named after its function.
#define KURVEX_ARGUMENT_INFOS(kind, id, name, args, type, help) \
    constexpr std::array<ParamInfo, 0 KURVEX_EACH_ARGUMENT(KURVEX_PLUS_ONE_, args)> k##kind##name{{ \
        KURVEX_EACH_ARGUMENT(KURVEX_PARAM_INFO_, args)}};
#define KURVEX_PLUS_ONE_(argument) +1
#define KURVEX_PARAM_INFO_(argument) KURVEX_PARAM_INFO_OF argument
#define KURVEX_PARAM_INFO_OF(type, name, ...) ParamInfo{#name, ParamType::type, KURVEX_OPTIONAL_(__VA_ARGS__)},
#define KURVEX_OPTIONAL_(...) KURVEX_OPTIONAL_IS_##__VA_ARGS__
#define KURVEX_OPTIONAL_IS_ false
#define KURVEX_OPTIONAL_IS_optional true

// A row as a table entry of `Interface`: its description and the call of its function.
#define KURVEX_BINDING(kind, id, name, args, type, help) \
    Binding<Interface>{ \
        {id, #name, MemberKind::kind, k##kind##name.data(), k##kind##name.size(), ParamType::type, help}, \
        kThunk<&Interface::KURVEX_FUNCTION(kind, name), MemberKind::kind, \
              ParamType::type KURVEX_EACH_ARGUMENT(KURVEX_PARAM_TYPE_, args)>},
#define KURVEX_PARAM_TYPE_(argument) , KURVEX_PARAM_TYPE_OF argument
#define KURVEX_PARAM_TYPE_OF(type, name, ...) ParamType::type
// clang-format on

namespace kurvex_members {
using Interface = KurvexInterface;
KURVEX_MEMBERS(KURVEX_ARGUMENT_INFOS)
constexpr Binding<Interface> kTable[] = {KURVEX_MEMBERS(KURVEX_BINDING)};
}  // namespace kurvex_members

namespace duzuv_members {
using Interface = DuzuvInterface;
KURVEX_DUZUV_MEMBERS(KURVEX_ARGUMENT_INFOS)
constexpr Binding<Interface> kTable[] = {KURVEX_DUZUV_MEMBERS(KURVEX_BINDING)};
}  // namespace duzuv_members

template <typename Interface, std::size_t N>
constexpr std::array<MemberInfo, N> infosOf(const Binding<Interface> (&table)[N])
{
    std::array<MemberInfo, N> infos{};
    for (std::size_t i = 0; i < N; ++i)
        infos[i] = table[i].info;
    return infos;
}

constexpr auto kKurvexInfos = infosOf(kurvex_members::kTable);
constexpr auto kDuzuvInfos = infosOf(duzuv_members::kTable);

constexpr std::uint32_t kDualFlags = interfaceHidden | interfaceDual | interfaceNonExtensible |
                                     interfaceAutomation | interfaceDispatchable;

constexpr InterfaceInfo kKurvexInfo{"_Kurvex", KurvexInterface::iid, kDualFlags,
                                    kKurvexInfos.data(), kKurvexInfos.size()};
constexpr InterfaceInfo kDuzuvInfo{"_dUzuvUruv", DuzuvInterface::iid, kDualFlags,
                                   kDuzuvInfos.data(), kDuzuvInfos.size()};
constexpr InterfaceInfo kEventsInfo{
    "__Kurvex", kurvexEventsIid, interfaceHidden | interfaceNonExtensible | interfaceDispatchable,
    nullptr, 0};

}  // namespace

std::span<const Binding<KurvexInterface>> kurvexBindings()
{
    return kurvex_members::kTable;
}
std::span<const Binding<DuzuvInterface>> duzuvBindings()
{
    return duzuv_members::kTable;
}

const InterfaceInfo& kurvexInterfaceInfo()
{
    return kKurvexInfo;
}
const InterfaceInfo& duzuvInterfaceInfo()
{
    return kDuzuvInfo;
}
const InterfaceInfo& kurvexEventsInfo()
{
    return kEventsInfo;
}

}  // namespace kurvex::com
