#pragma once
// The base of every Kurvex interface: interface queries and reference counting. Interfaces are
// abstract classes with nothing but pure virtual members and no virtual destructor, so their
// function tables hold exactly the listed members in declaration order.

#include <kurvex/com/guid.h>
#include <kurvex/com/status.h>

#include <cstdint>
#include <utility>

namespace kurvex::com {

struct Unknown {
    static constexpr Guid iid = guidOf("00000000-0000-0000-C000-000000000046");

    // On failure *out is set to null and noInterface is returned.
    virtual Status queryInterface(const Guid& iid, void** out) noexcept = 0;
    virtual std::uint32_t addRef() noexcept = 0;
    virtual std::uint32_t release() noexcept = 0;

protected:
    ~Unknown() = default;
};

// Typed query: queryInterface<Dispatch>(object, &dispatch).
template <typename Interface>
Status queryInterface(Unknown* object, Interface** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (object == nullptr)
        return status::nullPointer;
    return object->queryInterface(Interface::iid, reinterpret_cast<void**>(out));
}

// Owns one reference; for hosts and tests.
template <typename Interface>
class Ref {
public:
    Ref() = default;
    explicit Ref(Interface* adopted) : p_(adopted) {}
    Ref(const Ref& other) : p_(other.p_)
    {
        if (p_)
            p_->addRef();
    }
    Ref(Ref&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Ref() { reset(); }

    void reset()
    {
        if (p_) {
            p_->release();
            p_ = nullptr;
        }
    }
    Interface* get() const { return p_; }
    Interface* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out-parameters: releases what is held and hands out the slot.
    Interface** put()
    {
        reset();
        return &p_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

private:
    Interface* p_ = nullptr;
};

}  // namespace kurvex::com
