// Recolouring the 118 cells for another property, the part of a recolouring that the logic
// does: reading the texts, fitting the scale, the fills, text colours and value texts.
#include <logic/colours/table_colouring.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kElements = 118;

// Melting points shaped like the real record: a value for most elements, some empty.
std::vector<std::string> meltingPoints()
{
    std::vector<std::string> texts;
    for (int n = 1; n <= kElements; ++n)
        texts.push_back(n % 9 == 0 ? std::string() : std::to_string(14.01 + 31.7 * n));
    return texts;
}

void linearKelvin(benchmark::State& state)
{
    const auto texts = meltingPoints();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            titrava::colourByProperty("Melting point /K", texts, titrava::Unit::Kelvin,
                                      titrava::ScaleKind::Linear, titrava::Palette::Viridis, '.'));
}
BENCHMARK(linearKelvin);

// Converting every text to another unit is the costliest path.
void logarithmicCelsius(benchmark::State& state)
{
    const auto texts = meltingPoints();
    for (auto _ : state)
        benchmark::DoNotOptimize(titrava::colourByProperty(
            "Melting point /K", texts, titrava::Unit::Celsius, titrava::ScaleKind::Logarithmic,
            titrava::Palette::Cividis, '.'));
}
BENCHMARK(logarithmicCelsius);

}  // namespace
