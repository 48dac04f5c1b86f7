/*
 * Gives the tests one shared handle to the control library and the host-side objects a control
 * talks to. Library::get loads the library on first use and resolves its four entry points. Chart
 * asks the exported class factory for a control, asks that control for its second interface, and
 * detaches the site when the chart goes away. RecordingSite and MemoryBag play the host's site and
 * property store. invoke wraps one dispatch call so a test reads status, result, error and
 * argument index from a single Call.
 */
#include "host_fixture.h"

#include <dlfcn.h>

#include <kurvex/text.h>

namespace host {

Library& Library::get()
{
    // The library is loaded once, by a function-local static, and kept until the program ends. If
    // dlopen fails, the handle and every entry point stay null.
    static Library lib = [] {
        Library l;
        l.handle = dlopen(KURVEX_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
        if (l.handle == nullptr)
            return l;
        l.registerServer =
            reinterpret_cast<KurvexRegisterServerFn>(dlsym(l.handle, entry::registerServer));
        l.unregisterServer =
            reinterpret_cast<KurvexUnregisterServerFn>(dlsym(l.handle, entry::unregisterServer));
        l.getClassObject =
            reinterpret_cast<KurvexGetClassObjectFn>(dlsym(l.handle, entry::getClassObject));
        l.canUnloadNow =
            reinterpret_cast<KurvexCanUnloadNowFn>(dlsym(l.handle, entry::canUnloadNow));
        return l;
    }();
    return lib;
}

Status RecordingSite::queryInterface(const Guid& iid, void** out) noexcept
{
    *out = nullptr;
    if (iid != Unknown::iid && iid != Site::iid)
        return status::noInterface;
    *out = this;
    // The control now holds a reference, which SiteIsHeldUntilDetached counts through refs.
    addRef();
    return status::ok;
}

Status MemoryBag::queryInterface(const Guid& iid, void** out) noexcept
{
    *out = nullptr;
    // No addRef is taken here; this bag's counts are fixed numbers and the bag lives on the test's
    // stack.
    if (iid != Unknown::iid && iid != PropertyBag::iid)
        return status::noInterface;
    *out = this;
    return status::ok;
}

Status MemoryBag::read(const char* name, Variant* value, ExceptionInfo*) noexcept
{
    // failOn is checked before the lookup, so the named key fails with accessDenied even when it
    // is stored. An absent key gives invalidArgument.
    if (!failOn.empty() && kurvex::equalIgnoringCase(name, failOn))
        return status::accessDenied;
    for (const auto& [key, stored] : entries)
        if (kurvex::equalIgnoringCase(key, name)) {
            *value = stored;
            return status::ok;
        }
    return status::invalidArgument;
}

Status MemoryBag::write(const char* name, const Variant* value) noexcept
{
    if (value->type == VarType::Text)
        return status::typeMismatch;  // keeps no borrowed text
    // An existing key is overwritten in place, keeping its first spelling and position, so entries
    // stay in first-write order.
    for (auto& [key, stored] : entries)
        if (kurvex::equalIgnoringCase(key, name)) {
            stored = *value;
            return status::ok;
        }
    entries.emplace_back(name, *value);
    return status::ok;
}

Chart::Chart()
{
    Library& lib = Library::get();
    Ref<ClassFactory> factory;
    EXPECT_EQ(lib.getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid()),
              status::ok);
    // EXPECT records the failure without stopping, so a chart whose factory call failed keeps both
    // references empty.
    if (!factory)
        return;
    EXPECT_EQ(factory->createInstance(nullptr, KurvexInterface::iid, kurvex.putVoid()), status::ok);
    EXPECT_EQ(queryInterface(kurvex.get(), duzuv.put()), status::ok);
}

// This runs before any member is destroyed. site is declared last and is destroyed first, so
// detaching here keeps the control from holding a site that is already gone.
Chart::~Chart()
{
    Ref<Control> control;
    if (kurvex && succeeded(queryInterface(kurvex.get(), control.put())))
        control->setSite(nullptr);
}

Call invoke(Dispatch* target, DispId id, std::uint16_t flags, std::initializer_list<Variant> args)
{
    Call call;
    call.status = target->invoke(id, flags, args.begin(), static_cast<std::uint32_t>(args.size()),
                                 &call.result, &call.error, &call.argError);
    return call;
}

}  // namespace host
