#include <windows/charts/chart_site.h>

#include <kurvex/text.h>

namespace titrava {

using namespace kurvex::com;

namespace {

template <class Self, class Face>
Status answerFor(Self* self, const Guid& iid, void** out)
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (iid != Unknown::iid && iid != Face::iid)
        return status::noInterface;
    *out = static_cast<Face*>(self);
    self->addRef();
    return status::ok;
}

}  // namespace

Status ChartSite::queryInterface(const Guid& iid, void** out) noexcept
{
    return answerFor<ChartSite, Site>(this, iid, out);
}

Status ChartSite::propertyChanged(const char* name) noexcept
{
    dirty_ = true;
    ++changes_;
    try {
        lastChange_ = name != nullptr ? name : "";
        if (listener_)
            listener_(lastChange_);
    } catch (...) {
        // The name only serves diagnostics and watchers; the change itself is recorded.
    }
    return status::ok;
}

Status ChartSite::container(void** widget) noexcept
{
    if (widget == nullptr)
        return status::nullPointer;
    *widget = container_;
    return status::ok;
}

Status SavedSettings::queryInterface(const Guid& iid, void** out) noexcept
{
    return answerFor<SavedSettings, PropertyBag>(this, iid, out);
}

Status SavedSettings::read(const char* name, Variant* value, ExceptionInfo*) noexcept
{
    if (name == nullptr || value == nullptr)
        return status::nullPointer;
    for (const auto& [key, stored] : entries_) {
        if (kurvex::equalIgnoringCase(key, name)) {
            *value = stored;
            return status::ok;
        }
    }
    return status::invalidArgument;
}

Status SavedSettings::write(const char* name, const Variant* value) noexcept
{
    if (name == nullptr || value == nullptr)
        return status::nullPointer;
    if (value->type == VarType::Text)
        return status::typeMismatch;
    try {
        for (auto& [key, stored] : entries_) {
            if (kurvex::equalIgnoringCase(key, name)) {
                stored = *value;
                return status::ok;
            }
        }
        entries_.emplace_back(name, *value);
    } catch (...) {
        return status::outOfMemory;
    }
    return status::ok;
}

Variant SavedSettings::value(const char* name) const
{
    Variant found;
    for (const auto& [key, stored] : entries_)
        if (kurvex::equalIgnoringCase(key, name))
            found = stored;
    return found;
}

}  // namespace titrava
