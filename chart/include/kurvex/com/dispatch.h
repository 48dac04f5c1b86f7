#pragma once
// Late binding: names to dispatch ids, and invocation by id with an argument list of variants.

#include <kurvex/com/typeinfo.h>
#include <kurvex/com/unknown.h>
#include <kurvex/com/variant.h>

#include <cstdint>

namespace kurvex::com {

using DispId = std::int32_t;
inline constexpr DispId unknownDispId = -1;

// What an invocation asks for; a property get may also be asked as a method.
enum InvokeFlags : std::uint16_t {
    invokeMethod = 0x1,
    invokePropertyGet = 0x2,
    invokePropertyPut = 0x4,
};

// Filled when a member fails with status::exception. Fixed buffers keep it plain data.
struct ExceptionInfo {
    std::int32_t number;  // the error number: 6, 9, or a primitive's own
    Status status;        // the same failure as a status (status::fromErrorNumber)
    char source[64];
    char description[256];
};

struct Dispatch : Unknown {
    static constexpr Guid iid = guidOf("00020400-0000-0000-C000-000000000046");

    // The members of this interface, as data; never null on success.
    virtual Status typeInfo(const InterfaceInfo** out) noexcept = 0;
    // The library that describes this interface.
    virtual Status typeLibrary(const TypeLibraryInfo** out) noexcept = 0;
    // Names matched without regard to case; an unknown name gets unknownDispId and unknownName.
    virtual Status idsOfNames(const char* const* names, std::uint32_t count,
                              DispId* ids) noexcept = 0;
    // Arguments in declaration order, left to right; a put's new value comes last. An omitted
    // optional argument is Variant::missing() or simply left off the end. `result` and
    // `exception` may be null; `argError` receives the index of a rejected argument.
    virtual Status invoke(DispId id, std::uint16_t flags, const Variant* args,
                          std::uint32_t argCount, Variant* result, ExceptionInfo* exception,
                          std::uint32_t* argError) noexcept = 0;

protected:
    ~Dispatch() = default;
};

// The error information of the last failed early-bound call on this object.
struct ErrorInfoSource : Unknown {
    static constexpr Guid iid = guidOf("4D0DAE80-71F8-4DC6-A9D2-DEB2A2786437");
    // Hands over and clears the last error; status::falseResult when there is none.
    virtual Status takeLastError(ExceptionInfo* out) noexcept = 0;

protected:
    ~ErrorInfoSource() = default;
};

}  // namespace kurvex::com
