#pragma once
// The chart workloads the benchmarks time: a point-count put, a value for every point and
// the layout pass, for N = 100, 1,000, 10,000 and 32,767. Each runner takes a callable
// that runs after every timed round, so that a benchmark with a surface attached can end
// the round in its processed paint, e.g.
//   kurvex::bench::layoutPass(state, chart, [&] { paintPending(surface); });

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <kurvex/chart.h>

namespace kurvex::bench {

// 15 twips to a pixel: one pixel of width per segment keeps the x spacing realistic.
inline Extent extentFor(std::int64_t points)
{
    return {static_cast<float>(points) * 15.0f, 3000.0f};
}

inline void pointCounts(benchmark::internal::Benchmark* b)
{
    for (std::int64_t n : {100, 1000, 10000, 32767})
        b->Arg(n);
}

inline void require(Outcome outcome, const char* what)
{
    if (!outcome.ok()) {
        std::fprintf(stderr, "%s failed with %d\n", what, outcome.number());
        std::abort();
    }
}

inline void setPoints(benchmark::State& state, Chart& chart)
{
    require(chart.put_Points(static_cast<std::int16_t>(state.range(0))), "Points put");
}

inline void perPoint(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Points put with the count the chart already has: every value back to 50, markers gone.
template <typename AfterRound>
void pointsPutAgain(benchmark::State& state, Chart& chart, AfterRound after)
{
    setPoints(state, chart);
    for (auto _ : state) {
        setPoints(state, chart);
        after();
    }
    perPoint(state);
}

// Points put from 2 to N: every segment but the first created, then laid out.
template <typename AfterRound>
void pointsPutGrow(benchmark::State& state, Chart& chart, AfterRound after)
{
    for (auto _ : state) {
        state.PauseTiming();
        require(chart.put_Points(2), "Points put");
        after();
        state.ResumeTiming();
        setPoints(state, chart);
        after();
    }
    perPoint(state);
}

// SetPointValue over every point, in a value window, with a jagged pattern.
template <typename AfterRound>
void setEveryPointValue(benchmark::State& state, Chart& chart, AfterRound after)
{
    setPoints(state, chart);
    const auto n = static_cast<int>(state.range(0));
    float shift = 0;
    for (auto _ : state) {
        for (int point = 1; point <= n; ++point) {
            const float value = static_cast<float>((point * 37) % 100) + shift;
            require(chart.SetPointValue(static_cast<std::int16_t>(point), value, 120, -10),
                    "SetPointValue");
        }
        shift = shift == 0 ? 1 : 0;
        after();
    }
    perPoint(state);
}

// The layout pass, the height alternating so that every y is rescaled each round.
template <typename AfterRound>
void layoutPass(benchmark::State& state, Chart& chart, AfterRound after)
{
    setPoints(state, chart);
    for (int point = 1; point <= state.range(0); point += 3)
        require(chart.put_PointSize(static_cast<std::int16_t>(point), 1), "PointSize put");
    Extent extent = extentFor(state.range(0));
    for (auto _ : state) {
        extent.height = extent.height == 3000 ? 4500 : 3000;
        chart.Resize(extent);
        after();
    }
    perPoint(state);
}

inline void nothingAfter() {}

}  // namespace kurvex::bench
