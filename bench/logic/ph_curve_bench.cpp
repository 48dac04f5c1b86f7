// A titration curve of 10,000 points must compute well inside one 60 Hz frame (16 ms), so the
// window can redraw it as the user types.
#include <logic/titration/ph_curve.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using titrava::FlaskSolution;
using titrava::PhCurveModel;
using titrava::PhTitration;

void runCurve(benchmark::State& state, const PhTitration& titration)
{
    const auto model = PhCurveModel::create(titration);
    if (!model.ok()) {
        state.SkipWithError(model.failure().message.c_str());
        return;
    }
    const double end = titrava::suggestedEndVolume(*model);
    const auto points = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        auto curve = titrava::computeCurve(*model, end, points);
        benchmark::DoNotOptimize(curve);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CurveStrongAcid(benchmark::State& state)
{
    runCurve(state, PhTitration{FlaskSolution::Acid, 0.100, 25.0, {}, 0.100, {}});
}

void BM_CurveEthanoicAcid(benchmark::State& state)
{
    runCurve(state,
             PhTitration{FlaskSolution::Acid, 0.100, 50.0, {-std::log10(1.8e-5)}, 0.100, {}});
}

void BM_CurvePhosphoricAcid(benchmark::State& state)
{
    runCurve(state, PhTitration{FlaskSolution::Acid, 0.100, 25.0, {2.15, 7.20, 12.35}, 0.100, {}});
}

// Both weak, the heaviest balance: a diprotic base against a weak acid.
void BM_CurveCarbonateWithWeakAcid(benchmark::State& state)
{
    runCurve(state, PhTitration{FlaskSolution::Base, 0.100, 25.0, {6.35, 10.33}, 0.100, 4.76});
}

void BM_CurveFeatures(benchmark::State& state)
{
    const auto model =
        PhCurveModel::create({FlaskSolution::Acid, 0.100, 25.0, {2.15, 7.20, 12.35}, 0.100, {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(titrava::findCurveFeatures(*model, titrava::standardIndicators()));
}

}  // namespace

BENCHMARK(BM_CurveStrongAcid)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveEthanoicAcid)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvePhosphoricAcid)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveCarbonateWithWeakAcid)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveFeatures)->Unit(benchmark::kMillisecond);
