#pragma once
// Loads libKurvex.so by its absolute path and creates controls through its class factory, with
// a recording site and an in-memory property bag, as a host does.

#include <kurvex/com/kurvex.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

using namespace kurvex::com;

// The loaded library and its entry points; loaded once per test program.
struct Library {
    void* handle = nullptr;
    KurvexRegisterServerFn registerServer = nullptr;
    KurvexUnregisterServerFn unregisterServer = nullptr;
    KurvexGetClassObjectFn getClassObject = nullptr;
    KurvexCanUnloadNowFn canUnloadNow = nullptr;

    static Library& get();
};

class RecordingSite final : public Site {
public:
    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override { return ++refs; }
    std::uint32_t release() noexcept override { return --refs; }
    Status propertyChanged(const char* name) noexcept override
    {
        changes.emplace_back(name);
        return status::ok;
    }
    Status container(void** widget) noexcept override
    {
        *widget = containerWidget;
        return status::ok;
    }

    std::uint32_t refs = 1;
    void* containerWidget = nullptr;
    std::vector<std::string> changes;
};

// Keys matched without regard to case, as a host's store does.
class MemoryBag final : public PropertyBag {
public:
    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override { return 2; }
    std::uint32_t release() noexcept override { return 1; }
    Status read(const char* name, Variant* value, ExceptionInfo* error) noexcept override;
    Status write(const char* name, const Variant* value) noexcept override;

    std::vector<std::pair<std::string, Variant>> entries;  // in the order written
    std::string failOn;                                    // a key whose read fails
};

// A control created through the factory, with its two dispatch faces and its site.
struct Chart {
    Ref<KurvexInterface> kurvex;
    Ref<DuzuvInterface> duzuv;
    RecordingSite site;

    Chart();
    ~Chart();
};

struct Call {
    Status status = status::ok;
    Variant result;
    ExceptionInfo error{};
    std::uint32_t argError = 0xFFFFFFFF;
};

Call invoke(Dispatch* target, DispId id, std::uint16_t flags,
            std::initializer_list<Variant> args = {});
inline Call get(Dispatch* t, DispId id, std::initializer_list<Variant> args = {})
{
    return invoke(t, id, invokePropertyGet, args);
}
inline Call put(Dispatch* t, DispId id, std::initializer_list<Variant> args)
{
    return invoke(t, id, invokePropertyPut, args);
}
inline Call method(Dispatch* t, DispId id, std::initializer_list<Variant> args)
{
    return invoke(t, id, invokeMethod, args);
}

inline Variant I2(std::int16_t v)
{
    return Variant::ofI2(v);
}
inline Variant I4(std::int32_t v)
{
    return Variant::ofI4(v);
}
inline Variant R4(float v)
{
    return Variant::ofR4(v);
}
inline Variant R8(double v)
{
    return Variant::ofR8(v);
}

}  // namespace host
