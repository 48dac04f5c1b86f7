#pragma once
// The class dUzuvUruv: it exists to define its interface. Every get returns 0 and every put
// and method does nothing; none ever fails. Hosts cannot create it.

#include "module.h"
#include "table_dispatch.h"
#include <kurvex/com/kurvex.h>

#include <tuple>
#include <type_traits>

namespace kurvex::com {

class DuzuvInert final : public TableDispatch<DuzuvInterface> {
public:
    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override { return refs_.increment(); }
    std::uint32_t release() noexcept override;

#define KURVEX_INERT(kind, id, name, args, type, help)                                             \
    Status KURVEX_FUNCTION(kind, name)(KURVEX_PARAMETERS(kind, args, type)) noexcept override      \
    {                                                                                              \
        return nothing(KURVEX_ARGUMENTS(kind, args));                                              \
    }
    KURVEX_DUZUV_MEMBERS(KURVEX_INERT)
#undef KURVEX_INERT

private:
    // A get's value, its last argument, becomes 0; every other argument is left alone.
    template <typename... Arguments>
    static Status nothing(Arguments... arguments)
    {
        if constexpr (sizeof...(Arguments) > 0) {
            const auto last = std::get<sizeof...(Arguments) - 1>(std::tuple(arguments...));
            if constexpr (std::is_pointer_v<decltype(last)>) {
                if (last != nullptr)
                    *last = {};
            }
        }
        return status::ok;
    }

    ModuleObject counted_;
    RefCount refs_;
};

}  // namespace kurvex::com
