// The chart with axes over the real chart library, offscreen: handing it a series (the layout
// pass and every control call), a new size, and a whole paint with the controls' surfaces.
// A trend of 118 elements with gaps, and a titration curve of 10,000 points with 20 readings.
#include <windows/charts/axis_chart.h>
#include <windows/charts/chart_library.h>
#include <windows/common/services.h>

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace titrava;

class Silent final : public MessageBoxes {
public:
    void show(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
};

std::vector<ChartSeries> trend()
{
    std::vector<ChartPoint> points;
    for (int n = 1; n <= 118; ++n) {
        std::optional<double> value = 300 + 2000 * std::fabs(std::sin(n / 7.0));
        if (n % 11 == 0 || n > 108)
            value.reset();
        points.push_back({static_cast<double>(n), value, "element"});
    }
    return {{.name = QStringLiteral("Period"), .points = points}};
}

std::vector<ChartSeries> curve()
{
    std::vector<ChartPoint> computed;
    for (int i = 0; i < 10000; ++i) {
        const double v = i * 75.0 / 9999;
        computed.push_back({v, 3 + 9 / (1 + std::exp(-(v - 50) * 2)), {}});
    }
    std::vector<ChartPoint> readings;
    for (int i = 0; i < 20; ++i)
        readings.push_back({i * 3.7, 3 + 9 / (1 + std::exp(-(i * 3.7 - 50) * 2)), {}});
    return {{.name = QStringLiteral("Computed"), .points = computed, .look = SeriesLook::Line},
            {.name = QStringLiteral("Measured"), .points = readings, .look = SeriesLook::Markers}};
}

struct Scene {
    Silent messages;
    std::unique_ptr<AxisChart> chart;
    Scene()
    {
        chart = std::make_unique<AxisChart>(messages, nullptr, ChartLibrary::besideProgram());
        chart->setAxes({.title = QStringLiteral("x")},
                       {.title = QStringLiteral("y"), .range = ValueSpan{0, 14}});
        chart->resize(800, 500);
        chart->show();
        QApplication::processEvents();
    }
};

std::unique_ptr<Scene> theScene;
Scene& scene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

void SetSeries(benchmark::State& state, std::vector<ChartSeries> (*series)())
{
    AxisChart& chart = *scene().chart;
    const std::vector<ChartSeries> data = series();
    for (auto _ : state)
        chart.setSeries(data);
}
BENCHMARK_CAPTURE(SetSeries, Trend118, trend)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetSeries, Curve10000, curve)->Unit(benchmark::kMicrosecond);

// A window dragged a little wider and back: the controls move, the series stay as given.
void Resize(benchmark::State& state)
{
    AxisChart& chart = *scene().chart;
    chart.setSeries(curve());
    int step = 0;
    for (auto _ : state)
        chart.resize(800 + (++step % 2) * 8, 500);
}
BENCHMARK(Resize)->Unit(benchmark::kMicrosecond);

void Paint(benchmark::State& state)
{
    AxisChart& chart = *scene().chart;
    chart.setSeries(curve());
    for (auto _ : state)
        benchmark::DoNotOptimize(chart.grab());
}
BENCHMARK(Paint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScene.reset();
    return 0;
}
