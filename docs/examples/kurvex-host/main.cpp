// The smallest Kurvex host: loads libKurvex.so by its absolute path, creates a control
// through the library's class factory and calls it late-bound, by dispatch id.
// A window host would also hand the control a Site with its container widget (see
// <kurvex/com/site.h>) and load its saved settings through PersistPropertyBag.
#include <kurvex/com/kurvex.h>

#include <dlfcn.h>

#include <cstdio>

using namespace kurvex::com;

namespace {

Status call(Dispatch& chart, DispId id, std::uint16_t flags, const Variant* args,
            std::uint32_t count, Variant* result = nullptr)
{
    ExceptionInfo error{};
    std::uint32_t argError = 0;
    const Status s = chart.invoke(id, flags, args, count, result, &error, &argError);
    if (failed(s))
        std::fprintf(stderr, "kurvex_host: dispatch id 0x%08X failed, error %d\n",
                     static_cast<unsigned>(id), static_cast<int>(error.number));
    return s;
}

int drive(Dispatch& chart)
{
    // Five points, the third at 75 in a value window from 0 to 100.
    const Variant points[] = {Variant::ofI2(5)};
    const Variant third[] = {Variant::ofI2(3), Variant::ofR4(75), Variant::ofR4(100),
                             Variant::ofR4(0)};
    Variant count;
    if (failed(call(chart, dispid::Points, invokePropertyPut, points, 1)) ||
        failed(call(chart, dispid::SetPointValue, invokeMethod, third, 4)) ||
        failed(call(chart, dispid::Points, invokePropertyGet, nullptr, 0, &count)))
        return 1;
    std::printf("a Kurvex control of %s with %d points\n", KURVEX_LIBRARY_FILE,
                static_cast<int>(count.i2));
    return 0;
}

}  // namespace

int main()
{
    // Never a search path: the library is loaded from where it was installed.
    void* library = dlopen(KURVEX_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "kurvex_host: %s\n", dlerror());
        return 1;
    }
    auto getClassObject =
        reinterpret_cast<KurvexGetClassObjectFn>(dlsym(library, entry::getClassObject));
    if (getClassObject == nullptr) {
        std::fprintf(stderr, "kurvex_host: %s has no %s\n", KURVEX_LIBRARY_FILE,
                     entry::getClassObject);
        return 1;
    }
    Ref<ClassFactory> factory;
    Ref<Dispatch> chart;
    if (failed(getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid())) ||
        failed(factory->createInstance(nullptr, Dispatch::iid, chart.putVoid()))) {
        std::fprintf(stderr, "kurvex_host: the library gave no Kurvex control\n");
        return 1;
    }
    // The references are released before the library could go: it stays loaded until exit.
    return drive(*chart.get());
}
