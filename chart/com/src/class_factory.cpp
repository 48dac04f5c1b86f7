#include "class_factory.h"

#include "control.h"
#include "module.h"

#include <new>

namespace kurvex::com {

ModuleCounts& moduleCounts()
{
    static ModuleCounts counts;
    return counts;
}

namespace {

Unknown* createKurvex()
{
    return static_cast<KurvexInterface*>(createKurvexControl());
}

struct ClassEntry {
    Guid clsid;
    const char* name;
    Unknown* (*create)();
};

// dUzuvUruv is not creatable, so it has no entry.
constexpr ClassEntry kCreatable[] = {{kurvexClassId, "Kurvex", &createKurvex}};

class Factory final : public ClassFactory {
public:
    explicit Factory(const ClassEntry& entry) : entry_(entry) {}

    Status queryInterface(const Guid& iid, void** out) noexcept override
    {
        if (out == nullptr)
            return status::nullPointer;
        *out = nullptr;
        if (iid != Unknown::iid && iid != ClassFactory::iid)
            return status::noInterface;
        *out = static_cast<ClassFactory*>(this);
        addRef();
        return status::ok;
    }
    std::uint32_t addRef() noexcept override { return refs_.increment(); }
    std::uint32_t release() noexcept override
    {
        const std::uint32_t left = refs_.decrement();
        if (left == 0)
            delete this;
        return left;
    }

    Status createInstance(Unknown* outer, const Guid& iid, void** out) noexcept override
    {
        if (out == nullptr)
            return status::nullPointer;
        *out = nullptr;
        if (outer != nullptr)
            return status::noAggregation;
        Unknown* object = entry_.create();
        if (object == nullptr)
            return status::outOfMemory;
        const Status s = object->queryInterface(iid, out);
        object->release();
        return s;
    }

    Status lockServer(bool lock) noexcept override
    {
        auto& locks = moduleCounts().locks;
        if (lock)
            ++locks;
        else if (locks.load() > 0)
            --locks;
        else
            return status::unexpected;
        return status::ok;
    }

private:
    ModuleObject counted_;
    RefCount refs_;
    const ClassEntry& entry_;
};

}  // namespace

Status getClassObject(const Guid* clsid, const Guid* iid, void** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (clsid == nullptr || iid == nullptr)
        return status::nullPointer;
    for (const ClassEntry& entry : kCreatable) {
        if (entry.clsid != *clsid)
            continue;
        auto* factory = new (std::nothrow) Factory(entry);
        if (factory == nullptr)
            return status::outOfMemory;
        const Status s = factory->queryInterface(*iid, out);
        factory->release();
        return s;
    }
    return status::classNotAvailable;
}

Status canUnloadNow() noexcept
{
    const ModuleCounts& counts = moduleCounts();
    return counts.objects.load() == 0 && counts.locks.load() == 0 ? status::ok
                                                                  : status::falseResult;
}

}  // namespace kurvex::com
