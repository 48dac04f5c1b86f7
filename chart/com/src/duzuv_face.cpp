// `_dUzuvUruv` on a control: its members are the control's `_Kurvex` members (DuzuvForwarder),
// but for the three quiet default puts.
#include "control.h"

namespace kurvex::com {

DuzuvFace::DuzuvFace(KurvexControl& owner) : DuzuvForwarder(owner), owner_(owner) {}

Status DuzuvFace::queryInterface(const Guid& iid, void** out) noexcept
{
    return owner_.queryInterface(iid, out);
}
std::uint32_t DuzuvFace::addRef() noexcept
{
    return owner_.addRef();
}
std::uint32_t DuzuvFace::release() noexcept
{
    return owner_.release();
}

// The three default puts only store: the host hears nothing.
Status DuzuvFace::put_DefPointFillColor(OleColor value) noexcept
{
    return owner_.done(owner_.chart().put_DefPointFillColor(value, Notify::Quiet));
}
Status DuzuvFace::put_DefPointFillStyle(std::int32_t value) noexcept
{
    return owner_.done(owner_.chart().put_DefPointFillStyle(value, Notify::Quiet));
}
Status DuzuvFace::put_DefPointShape(std::int32_t value) noexcept
{
    return owner_.done(owner_.chart().put_DefPointShape(value, Notify::Quiet));
}

}  // namespace kurvex::com
