// SetPointValue late-bound by dispatch id with variant arguments, against the same call through
// the early-bound interface, on a control of the loaded library. Late binding should stay
// within 2x of early binding when the arguments have their declared types, within 3x when
// every argument converts.
#include <kurvex/com/kurvex.h>

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>

namespace {

using namespace kurvex::com;

// One control of the library, created as the program creates it.
KurvexInterface* control()
{
    static KurvexInterface* chart = [] {
        void* lib = dlopen(KURVEX_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr)
            std::abort();
        auto getClassObject =
            reinterpret_cast<KurvexGetClassObjectFn>(dlsym(lib, entry::getClassObject));
        Ref<ClassFactory> factory;
        KurvexInterface* k = nullptr;
        if (getClassObject(&kurvexClassId, &ClassFactory::iid, factory.putVoid()) != status::ok ||
            factory->createInstance(nullptr, KurvexInterface::iid, reinterpret_cast<void**>(&k)) !=
                status::ok)
            std::abort();
        Ref<PersistPropertyBag> persist;
        queryInterface(k, persist.put());
        persist->initNew();
        k->put_Points(20);
        return k;
    }();
    return chart;
}

void EarlyBound(benchmark::State& state)
{
    KurvexInterface* k = control();
    std::int16_t point = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(k->SetPointValue(point, 42.5f, 100.0f, 0.0f));
        point = static_cast<std::int16_t>(point % 20 + 1);
    }
}
BENCHMARK(EarlyBound);

void LateBound(benchmark::State& state)
{
    KurvexInterface* k = control();
    Variant args[] = {Variant::ofI2(1), Variant::ofR4(42.5f), Variant::ofR4(100.0f),
                      Variant::ofR4(0.0f)};
    ExceptionInfo error{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            k->invoke(dispid::SetPointValue, invokeMethod, args, 4, nullptr, &error, nullptr));
        args[0].i2 = static_cast<std::int16_t>(args[0].i2 % 20 + 1);
    }
}
BENCHMARK(LateBound);

// As a host that holds numbers as doubles and leaves the bounds out: every argument converts.
void LateBoundConverted(benchmark::State& state)
{
    KurvexInterface* k = control();
    Variant args[] = {Variant::ofR8(1), Variant::ofR8(42.5)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            k->invoke(dispid::SetPointValue, invokeMethod, args, 2, nullptr, nullptr, nullptr));
        args[0].r8 = args[0].r8 >= 20 ? 1 : args[0].r8 + 1;
    }
}
BENCHMARK(LateBoundConverted);

}  // namespace
