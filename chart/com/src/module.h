#pragma once
// What keeps the library loaded: live objects and class factory locks.

#include <atomic>
#include <cassert>
#include <cstdint>

namespace kurvex::com {

struct ModuleCounts {
    std::atomic<long> objects{0};
    std::atomic<long> locks{0};
};

ModuleCounts& moduleCounts();

// One reference count per object; an underflow is a host's bug and asserts.
class RefCount {
public:
    std::uint32_t increment() { return ++count_; }
    std::uint32_t decrement()
    {
        assert(count_.load() > 0 && "release without a matching reference");
        return --count_;
    }

private:
    std::atomic<std::uint32_t> count_{1};
};

// Counts an object of the library for as long as it lives.
class ModuleObject {
public:
    ModuleObject() { ++moduleCounts().objects; }
    ModuleObject(const ModuleObject&) = delete;
    ModuleObject& operator=(const ModuleObject&) = delete;
    ~ModuleObject() { --moduleCounts().objects; }
};

}  // namespace kurvex::com
