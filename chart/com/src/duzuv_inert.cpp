#include "duzuv_inert.h"

namespace kurvex::com {

Status DuzuvInert::queryInterface(const Guid& iid, void** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (iid != Unknown::iid && iid != Dispatch::iid && iid != DuzuvInterface::iid)
        return status::noInterface;
    *out = static_cast<DuzuvInterface*>(this);
    addRef();
    return status::ok;
}

std::uint32_t DuzuvInert::release() noexcept
{
    const std::uint32_t left = refs_.decrement();
    if (left == 0)
        delete this;
    return left;
}

}  // namespace kurvex::com
