// Cost per point of the chart's bulk work, against a baseline that only writes N segment
// structures: the chart should stay a small constant factor above it at every N.
#include <benchmark/benchmark.h>

#include <vector>

#include "kurvex_bench/workloads.h"

namespace {

using namespace kurvex;

// Baseline: write N lines' coordinates into plain memory, as a layout pass at least must.
void BM_Baseline_WriteSegments(benchmark::State& state)
{
    std::vector<Line> lines(static_cast<std::size_t>(state.range(0)));
    float step = 1;
    for (auto _ : state) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].x1 = static_cast<float>(i) * step;
            lines[i].x2 = static_cast<float>(i + 1) * step;
            lines[i].y1 = lines[i].y1 * 0.5f + step;
            lines[i].y2 = lines[i].y2 * 0.5f + step;
            lines[i].visible = true;
        }
        benchmark::DoNotOptimize(lines.data());
        step = step == 1 ? 2 : 1;
    }
    bench::perPoint(state);
}
BENCHMARK(BM_Baseline_WriteSegments)->Apply(bench::pointCounts);

void BM_PointsPut_SameCount(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::pointsPutAgain(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_PointsPut_SameCount)->Apply(bench::pointCounts);

void BM_PointsPut_GrowFromTwo(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::pointsPutGrow(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_PointsPut_GrowFromTwo)->Apply(bench::pointCounts);

void BM_SetPointValue_EveryPoint(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::setEveryPointValue(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_SetPointValue_EveryPoint)->Apply(bench::pointCounts);

void BM_LayoutPass(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::layoutPass(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_LayoutPass)->Apply(bench::pointCounts);

}  // namespace
