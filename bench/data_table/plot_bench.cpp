// Plot! for a period-6 element (34 period points, 32 group points) on the data table window,
// with its charts from libKurvex.so: the window's own late-bound Plot! against the same
// sequence (titrava/windows/plot_sequence.h) calling the controls through their early-bound
// interface, lists and all. Late binding should stay within 1.5x. PlotPaired runs both in
// turn in each iteration, which holds up on a busy machine. The chart calls alone are
// measured too, without building the series and without the lists.
#include <logic/classic/plot_series.h>
#include <windows/charts/hosted_chart.h>
#include <windows/charts/plot_sequence.h>
#include <windows/common/list_scroller.h>
#include <windows/common/text_bridge.h>
#include <windows/program/program.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using namespace titrava;
using kurvex::com::KurvexInterface;

constexpr int kElement = 80;  // mercury: period 6, group 12
const char* const kProperty = "Melting point /K";

class Silent final : public MessageBoxes {
public:
    void show(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QWidget& window(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return *window;
    fail(name);
}

template <class Control>
Control& control(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr)
        fail(qPrintable(name));
    return *found;
}

HostedChart& chart(const QWidget& window, const char* name)
{
    HostedChart* found = control<ChartContainer>(window, name).chart();
    if (found == nullptr)
        fail(name);
    return *found;
}

// One chart bound early: the same five members as a hosted chart, each a direct call of the
// control's own interface.
struct EarlyChart {
    KurvexInterface* k = nullptr;

    void putPoints(std::int16_t count) { k->put_Points(count); }
    void putLineColor(std::int16_t vLine, std::uint32_t colour) { k->put_LineColor(vLine, colour); }
    void putLineStyle(std::int16_t vLine, std::int32_t style) { k->put_LineStyle(vLine, style); }
    void putPointSize(std::int16_t point, float size) { k->put_PointSize(point, size); }
    void setPointValue(std::int16_t point, float value, float upper, float lower)
    {
        k->SetPointValue(point, value, upper, lower);
    }
};

EarlyChart bindEarly(HostedChart* chart)
{
    EarlyChart early;
    kurvex::com::queryInterface(chart->dispatch(), &early.k);
    if (early.k == nullptr)
        fail("no early-bound interface");
    early.k->release();  // the hosted chart keeps the control alive
    return early;
}

// One program with the data table window open on the element and the property chosen.
struct Scene {
    QTemporaryDir folder;
    Module1 m;
    Silent messages;
    std::unique_ptr<Program> program;
    QWidget* data = nullptr;
    QComboBox* property = nullptr;
    PlotCharts<HostedChart> late;
    std::array<EarlyChart, 4> bound;  // group, period, minimum, maximum
    PlotLists lists;

    // Starts the program and opens the window the user's way.
    Scene()
    {
        StartupSetting().store(false);
        QFile::copy(QStringLiteral(SHIPPED_ELEMENTS),
                    QDir(folder.path()).filePath(QStringLiteral("elements.dat")));
        ProgramSetup setup;
        setup.programDir = folder.path();
        setup.messages = &messages;
        setup.quit = [] {};
        program = std::make_unique<Program>(m, std::move(setup));
        program->start();
        control<QPushButton>(window("Form1"), QStringLiteral("Command6")).click();
        control<QPushButton>(window("Form2"), QStringLiteral("Command1(%1)").arg(kElement)).click();
        data = &window("Form3");
        late = {&chart(*data, "Kurvex1"), &chart(*data, "Kurvex2"), &chart(*data, "Kurvex3"),
                &chart(*data, "Kurvex4")};
        bound = {bindEarly(late.group), bindEarly(late.period), bindEarly(late.minimum),
                 bindEarly(late.maximum)};
        lists = {ListScroller::of(&control<QLabel>(*data, QStringLiteral("Label6"))),
                 ListScroller::of(&control<QLabel>(*data, QStringLiteral("Label5")))};
        if (lists.period == nullptr || lists.group == nullptr)
            fail("the lists scroll no more");
        property = &control<QComboBox>(*data, QStringLiteral("Combo1"));
        property->setCurrentIndex(property->findText(QString::fromLatin1(kProperty)));
    }

    PlotCharts<EarlyChart> early() { return {&bound[0], &bound[1], &bound[2], &bound[3]}; }
};

// Made on first use and gone before the application object.
std::unique_ptr<Scene> theScene;

Scene& scene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

void PlotLateBound(benchmark::State& state)
{
    QPushButton& plot = control<QPushButton>(*scene().data, QStringLiteral("Command2"));
    for (auto _ : state)
        plot.click();
    state.SetLabel("the window's Plot!");
}
BENCHMARK(PlotLateBound)->Unit(benchmark::kMicrosecond);

// The window's Plot! sequence with every chart call bound early, from the property box as the
// window reads it.
void PlotEarlyBound(benchmark::State& state)
{
    Scene& s = scene();
    const PlotCharts<EarlyChart> charts = s.early();
    for (auto _ : state)
        plotProperty(s.m, plainText(s.property->currentText()), kElement,
                     regionalDecimalSeparator(), charts, s.lists);
}
BENCHMARK(PlotEarlyBound)->Unit(benchmark::kMicrosecond);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Both in turn within each iteration; the time is the window's, the counters give both
// medians and their ratio.
void PlotPaired(benchmark::State& state)
{
    Scene& s = scene();
    QPushButton& plot = control<QPushButton>(*s.data, QStringLiteral("Command2"));
    const PlotCharts<EarlyChart> charts = s.early();
    const auto seconds = [](auto&& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> late;
    std::vector<double> early;
    for (auto _ : state) {
        late.push_back(seconds([&] { plot.click(); }));
        early.push_back(seconds([&] {
            plotProperty(s.m, plainText(s.property->currentText()), kElement,
                         regionalDecimalSeparator(), charts, s.lists);
        }));
        state.SetIterationTime(late.back());
    }
    state.counters["late_us"] = median(late) * 1e6;
    state.counters["early_us"] = median(early) * 1e6;
    state.counters["ratio"] = median(early) > 0 ? median(late) / median(early) : 0.0;
}
BENCHMARK(PlotPaired)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The chart calls of one Plot! only: the series are built once, no list is shown.
template <class Chart>
void chartCalls(benchmark::State& state, const PlotCharts<Chart>& charts)
{
    const Module1& m = scene().m;
    const int record = recordToPlot(m, kProperty);
    const PlotSeries periodSeries = buildPeriodSeries(m, record, m.PeriodCode, kElement);
    const PlotSeries groupSeries = buildGroupSeries(m, record, m.SelectedGroup, kElement);
    for (auto _ : state) {
        charts.period->putPoints(static_cast<std::int16_t>(periodSeries.points.size()));
        plotPeriod(charts, periodSeries, nullptr);
        plotGroup(charts, groupSeries, nullptr);
    }
}

void ChartCallsLateBound(benchmark::State& state)
{
    chartCalls(state, scene().late);
}
BENCHMARK(ChartCallsLateBound)->Unit(benchmark::kMicrosecond);

void ChartCallsEarlyBound(benchmark::State& state)
{
    chartCalls(state, scene().early());
}
BENCHMARK(ChartCallsEarlyBound)->Unit(benchmark::kMicrosecond);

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
