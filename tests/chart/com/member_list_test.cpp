// Ties every row of the two dispatch tables to the function the published header declares for
// it. Both come from the same member list, so what can go wrong is how the list is expanded:
// each row is run, and the function it calls must be the one of its name and kind, take and
// give the row's types, sit at the row's place in the function table, and the row's dispatch
// id must be the header's id for that name.
#include "invoker.h"
#include "member_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace kurvex::com {
// Variant types by name in failure messages.
void PrintTo(VarType type, std::ostream* os)
{
    switch (type) {
    case VarType::I2:
        *os << "I2";
        return;
    case VarType::I4:
        *os << "I4";
        return;
    case VarType::UI4:
        *os << "UI4";
        return;
    case VarType::R4:
        *os << "R4";
        return;
    case VarType::Empty:
        *os << "Empty";
        return;
    default:
        *os << "VarType " << static_cast<int>(type);
    }
}
}  // namespace kurvex::com

namespace {

using namespace kurvex::com;

template <typename T>
constexpr VarType variantOf()
{
    using Plain = std::remove_pointer_t<T>;  // a get's value by its type
    if constexpr (std::is_same_v<Plain, std::int16_t>)
        return VarType::I2;
    else if constexpr (std::is_same_v<Plain, std::int32_t>)
        return VarType::I4;
    else if constexpr (std::is_same_v<Plain, std::uint32_t>)
        return VarType::UI4;
    else if constexpr (std::is_same_v<Plain, float>)
        return VarType::R4;
    else
        return VarType::Empty;
}

// An implementation that records which of its functions ran, by its declared name, and the
// variant types of that function's parameters.
template <typename Interface>
class Recorder : public Interface {
public:
    Status queryInterface(const Guid&, void**) noexcept override { return status::fail; }
    std::uint32_t addRef() noexcept override { return 1; }
    std::uint32_t release() noexcept override { return 1; }
    Status typeInfo(const InterfaceInfo**) noexcept override { return status::fail; }
    Status typeLibrary(const TypeLibraryInfo**) noexcept override { return status::fail; }
    Status idsOfNames(const char* const*, std::uint32_t, DispId*) noexcept override
    {
        return status::fail;
    }
    Status invoke(DispId, std::uint16_t, const Variant*, std::uint32_t, Variant*, ExceptionInfo*,
                  std::uint32_t*) noexcept override
    {
        return status::fail;
    }

    std::string ran;
    std::vector<VarType> parameters;

protected:
    template <typename... Parameters>
    Status record(const char* function, Parameters...)
    {
        ran = function;
        parameters = {variantOf<Parameters>()...};
        return status::ok;
    }
};

#define KURVEX_RECORD(kind, id, name, args, type, help)                                            \
    Status KURVEX_FUNCTION(kind, name)(KURVEX_PARAMETERS(kind, args, type)) noexcept override      \
    {                                                                                              \
        return record(__func__, KURVEX_ARGUMENTS(kind, args));                                     \
    }
struct KurvexRecorder final : Recorder<KurvexInterface> {
    KURVEX_MEMBERS(KURVEX_RECORD)
};
struct DuzuvRecorder final : Recorder<DuzuvInterface> {
    KURVEX_DUZUV_MEMBERS(KURVEX_RECORD)
};
#undef KURVEX_RECORD

// A virtual function's place in the function table (the C++ ABI of this platform: a pointer
// to a virtual member holds 1 + its byte offset in the table).
template <typename Function>
std::size_t slotOf(Function function)
{
    static_assert(sizeof(Function) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t words[2];
    std::memcpy(words, &function, sizeof words);
    return (words[0] - 1) / sizeof(void*);
}

struct Declared {
    std::size_t slot;
    DispId id;
};

#define KURVEX_STRING(...) KURVEX_STRING_(__VA_ARGS__)
#define KURVEX_STRING_(...) #__VA_ARGS__
#define KURVEX_DECLARED(kind, id, name, args, type, help)                                          \
    {KURVEX_STRING(KURVEX_FUNCTION(kind, name)),                                                   \
     {slotOf(&Interface::KURVEX_FUNCTION(kind, name)), Ids::name}},

// What the header declares for each function name: its slot and its member's dispatch id.
std::map<std::string, Declared> declaredKurvex()
{
    using Interface = KurvexInterface;
    namespace Ids = dispid;
    return {KURVEX_MEMBERS(KURVEX_DECLARED)};
}
std::map<std::string, Declared> declaredDuzuv()
{
    using Interface = DuzuvInterface;
    namespace Ids = duzuv_dispid;
    return {KURVEX_DUZUV_MEMBERS(KURVEX_DECLARED)};
}
#undef KURVEX_DECLARED

std::string functionOf(const MemberInfo& row)
{
    const char* prefix = row.kind == MemberKind::Get   ? "get_"
                         : row.kind == MemberKind::Put ? "put_"
                                                       : "";
    return prefix + std::string(row.name);
}

template <typename Interface>
void expectRowsMatchTheHeader(std::span<const Binding<Interface>> table,
                              Recorder<Interface>& recorder,
                              const std::map<std::string, Declared>& declared)
{
    const std::size_t firstSlot = slotOf(&Dispatch::invoke) + 1;
    ASSERT_EQ(table.size(), declared.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MemberInfo& row = table[i].info;
        SCOPED_TRACE("row " + std::to_string(i) + " " + functionOf(row));
        const Variant args[kMaxArguments]{};
        Variant result;
        ASSERT_EQ(table[i].call(recorder, args, &result), status::ok);

        EXPECT_EQ(recorder.ran, functionOf(row)) << "the row runs another function";
        std::vector<VarType> types;
        for (std::uint32_t p = 0; p < row.paramCount; ++p)
            types.push_back(variantTypeOf(row.params[p].type));
        if (row.kind != MemberKind::Method)
            types.push_back(variantTypeOf(row.value));
        EXPECT_EQ(recorder.parameters, types) << "the row's types are not the function's";
        EXPECT_EQ(result.type,
                  row.kind == MemberKind::Get ? variantTypeOf(row.value) : VarType::Empty);

        const auto header = declared.find(recorder.ran);
        ASSERT_NE(header, declared.end());
        EXPECT_EQ(header->second.slot, firstSlot + i) << "the row is out of function-table order";
        EXPECT_EQ(row.dispId, header->second.id);
    }
}

TEST(MemberTables, KurvexRowsMatchTheHeader)
{
    KurvexRecorder recorder;
    expectRowsMatchTheHeader(kurvexBindings(), recorder, declaredKurvex());
}

TEST(MemberTables, DuzuvRowsMatchTheHeader)
{
    DuzuvRecorder recorder;
    expectRowsMatchTheHeader(duzuvBindings(), recorder, declaredDuzuv());
}

// Invocation picks a row of the type information and calls the binding at the same place.
TEST(MemberTables, TypeInformationIsTheBoundRows)
{
    const auto same = [](const InterfaceInfo& info, auto bindings) {
        ASSERT_EQ(info.memberCount, bindings.size());
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            EXPECT_EQ(info.members[i].dispId, bindings[i].info.dispId) << i;
            EXPECT_EQ(info.members[i].kind, bindings[i].info.kind) << i;
            EXPECT_STREQ(info.members[i].name, bindings[i].info.name) << i;
            EXPECT_EQ(info.members[i].params, bindings[i].info.params) << i;
        }
    };
    same(kurvexInterfaceInfo(), kurvexBindings());
    same(duzuvInterfaceInfo(), duzuvBindings());
}

}  // namespace
