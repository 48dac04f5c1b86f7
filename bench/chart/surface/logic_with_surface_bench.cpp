// The chart's bulk work with its Qt surface attached and shown: every timed round ends in
// the one paint its changes cause. Beside each, the same work without a surface, in the
// same run: a repaint per primitive change, instead of one per round, would show here as
// a cost many times the headless one.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cmath>

#include "kurvex_bench/workloads.h"
#include <kurvex/chart_surface.h>

namespace {

using namespace kurvex;

class PaintCounter : public QObject {
public:
    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A shown window whose container holds the chart's surface, sized as the chart is.
class SurfaceRig {
public:
    explicit SurfaceRig(Chart& chart)
    {
        const QSize size(static_cast<int>(std::lround(chart.extent().width / kTwipsPerPixel)),
                         static_cast<int>(std::lround(chart.extent().height / kTwipsPerPixel)));
        window_.resize(size);
        container_->setGeometry(QRect(QPoint(0, 0), size));
        attached_ = std::make_unique<AttachedSurface>(chart, container_);
        attached_->surface()->installEventFilter(&counter_);
        window_.show();
        for (int i = 0; i < 1000 && !window_.windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents();
        paintPending();
        counter_.paints = 0;
    }

    // Runs the event loop until the surface has painted what is pending.
    void paintPending()
    {
        const long long before = counter_.paints;
        for (int i = 0; i < 100 && counter_.paints == before; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        ++rounds_;
    }

    void resizeContainer(QSize size)
    {
        window_.resize(size);
        container_->resize(size);
    }

    void report(benchmark::State& state) const
    {
        state.counters["paints_per_round"] =
            rounds_ > 0 ? double(counter_.paints) / double(rounds_) : 0;
    }

private:
    QWidget window_;
    QWidget* container_ = new QWidget(&window_);
    std::unique_ptr<AttachedSurface> attached_;
    PaintCounter counter_;
    long long rounds_ = -1;  // the settling paint is not a round
};

void BM_PointsPut_SameCount_Headless(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::pointsPutAgain(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_PointsPut_SameCount_Headless)
    ->Apply(bench::pointCounts)
    ->Unit(benchmark::kMicrosecond);

void BM_PointsPut_SameCount_Surface(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    SurfaceRig rig(chart);
    bench::pointsPutAgain(state, chart, [&] { rig.paintPending(); });
    rig.report(state);
}
BENCHMARK(BM_PointsPut_SameCount_Surface)->Apply(bench::pointCounts)->Unit(benchmark::kMicrosecond);

void BM_SetPointValue_EveryPoint_Headless(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::setEveryPointValue(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_SetPointValue_EveryPoint_Headless)
    ->Apply(bench::pointCounts)
    ->Unit(benchmark::kMicrosecond);

void BM_SetPointValue_EveryPoint_Surface(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    SurfaceRig rig(chart);
    bench::setEveryPointValue(state, chart, [&] { rig.paintPending(); });
    rig.report(state);
}
BENCHMARK(BM_SetPointValue_EveryPoint_Surface)
    ->Apply(bench::pointCounts)
    ->Unit(benchmark::kMicrosecond);

void BM_LayoutPass_Headless(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    bench::layoutPass(state, chart, bench::nothingAfter);
}
BENCHMARK(BM_LayoutPass_Headless)->Apply(bench::pointCounts)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass_Surface(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    SurfaceRig rig(chart);
    bench::layoutPass(state, chart, [&] { rig.paintPending(); });
    rig.report(state);
}
BENCHMARK(BM_LayoutPass_Surface)->Apply(bench::pointCounts)->Unit(benchmark::kMicrosecond);

// The host's part of a resize alone: the window and its backing store, with no chart.
void BM_Baseline_WindowResize(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    QWidget window;
    window.resize(width, 200);
    window.show();
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        window.resize(width, tall ? 300 : 200);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    bench::perPoint(state);
}
BENCHMARK(BM_Baseline_WindowResize)->Apply(bench::pointCounts)->Unit(benchmark::kMicrosecond);

// The layout pass as a host starts it: by resizing the container the surface fills.
void BM_LayoutPass_ContainerResize(benchmark::State& state)
{
    Chart chart(bench::extentFor(state.range(0)));
    SurfaceRig rig(chart);
    bench::setPoints(state, chart);
    const int width = static_cast<int>(state.range(0));
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        rig.resizeContainer(QSize(width, tall ? 300 : 200));
        rig.paintPending();
    }
    bench::perPoint(state);
    rig.report(state);
}
BENCHMARK(BM_LayoutPass_ContainerResize)->Apply(bench::pointCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
