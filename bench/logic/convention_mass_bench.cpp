// Weighing a formula under a data-sheet convention, which builds a table of the
// convention's masses each time, against weighing it with the table as stored. The
// Formula Mass window weighs on every keystroke.
#include <logic/formula/convention_mass.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const titrava::Module1& table()
{
    static const titrava::Module1 m = [] {
        titrava::Module1 t;
        for (int n = 1; n <= 118; ++n) {
            t.ElementTable.set(0, n, std::to_string(n * 2.0137));
            t.ElementTable.set(1, n, "Element " + std::to_string(n));
        }
        return t;
    }();
    return m;
}

titrava::Convention schoolWhole()
{
    titrava::Convention c = titrava::builtInConvention();
    c.name = "school-whole";
    c.massRounding = titrava::MassRounding::Whole;
    c.massOverrides = {{17, "35.5"}, {29, "63.5"}};
    return c;
}

void BM_FormulaMassAsStored(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(titrava::computeFormulaMass(table(), "CuSO4·5H2O", '.'));
}
BENCHMARK(BM_FormulaMassAsStored);

void BM_FormulaMassUnderSchoolWhole(benchmark::State& state)
{
    const titrava::Convention c = schoolWhole();
    for (auto _ : state)
        benchmark::DoNotOptimize(titrava::computeFormulaMass(table(), "CuSO4·5H2O", '.', c));
}
BENCHMARK(BM_FormulaMassUnderSchoolWhole);

}  // namespace
