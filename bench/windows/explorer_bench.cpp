// The Element Explorer against the classic periodic table window: opening each from the main
// window's menu until it has painted, and recolouring the explorer's 118 cells for another
// property, which should stay within one frame (16 ms). Times are the main thread's processor
// time, which a shared machine's load does not stretch as it stretches the clock; the clock's
// medians are counters beside them. OpenPaired opens both in turn in each iteration and reports
// both medians and their ratio; the explorer should stay within 1.5x. For figures:
//   build/bench/bin/bench_windows_explorer --benchmark_min_time=2 --benchmark_repetitions=5
#include <windows/program/program.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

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

// Seconds of processor time of this thread, and of the clock.
struct Elapsed {
    double processor = 0;
    double clock = 0;
};

class Stopwatch {
public:
    Stopwatch() : processor_(processorNow()), clock_(std::chrono::steady_clock::now()) {}
    Elapsed elapsed() const
    {
        return {processorNow() - processor_,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - clock_).count()};
    }

private:
    static double processorNow()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    double processor_;
    std::chrono::steady_clock::time_point clock_;
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QWidget* window(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

template <class Control>
Control& control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (found == nullptr)
        fail(name);
    return *found;
}

// The program started with the element table read, as it is once any window has needed it.
struct Scene {
    QTemporaryDir folder;
    Module1 m;
    Silent messages;
    std::unique_ptr<Program> program;
    QWidget* main = nullptr;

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
        main = window("Form1");
        closeAfterOpening("mnuMassCalc", "Form2");
        closeAfterOpening("mnuElementExplorer", "frmElementExplorer");
    }

    // Opens the window from the menu and lets it paint; the time it took. Kept out of line so
    // that a profiler can count it alone (valgrind --toggle-collect='*Scene::open*').
    [[gnu::noinline]] Elapsed open(const char* action, const char* name)
    {
        const Stopwatch watch;
        control<QAction>(*main, action).trigger();
        QWidget* opened = window(name);
        if (opened == nullptr)
            fail(name);
        opened->repaint();
        QApplication::processEvents();
        return watch.elapsed();
    }

    // Closed windows are deleted; the next opening builds them afresh.
    static void close(const char* name)
    {
        if (QWidget* opened = window(name))
            opened->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    Elapsed closeAfterOpening(const char* action, const char* name)
    {
        const Elapsed took = open(action, name);
        close(name);
        return took;
    }
};

std::unique_ptr<Scene> theScene;

Scene& scene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void opening(benchmark::State& state, const char* action, const char* name)
{
    Scene& s = scene();
    std::vector<double> clock;
    for (auto _ : state) {
        const Elapsed took = s.closeAfterOpening(action, name);
        clock.push_back(took.clock);
        state.SetIterationTime(took.processor);
    }
    state.counters["clock_ms"] = median(clock) * 1e3;
}

void OpenExplorer(benchmark::State& state)
{
    opening(state, "mnuElementExplorer", "frmElementExplorer");
}
BENCHMARK(OpenExplorer)->UseManualTime()->Unit(benchmark::kMillisecond);

void OpenClassicTable(benchmark::State& state)
{
    opening(state, "mnuMassCalc", "Form2");
}
BENCHMARK(OpenClassicTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both in turn within each iteration; the time is the explorer's, the counters give both
// medians (processor time, and the clock's) and their ratios.
void OpenPaired(benchmark::State& state)
{
    Scene& s = scene();
    std::vector<double> explorer, classic, explorerClock, classicClock;
    for (auto _ : state) {
        const Elapsed e = s.closeAfterOpening("mnuElementExplorer", "frmElementExplorer");
        const Elapsed c = s.closeAfterOpening("mnuMassCalc", "Form2");
        explorer.push_back(e.processor);
        classic.push_back(c.processor);
        explorerClock.push_back(e.clock);
        classicClock.push_back(c.clock);
        state.SetIterationTime(e.processor);
    }
    const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
        return median(b) > 0 ? median(a) / median(b) : 0.0;
    };
    state.counters["explorer_ms"] = median(explorer) * 1e3;
    state.counters["classic_ms"] = median(classic) * 1e3;
    state.counters["ratio"] = ratio(explorer, classic);
    state.counters["clock_ratio"] = ratio(explorerClock, classicClock);
}
BENCHMARK(OpenPaired)->UseManualTime()->Unit(benchmark::kMillisecond);

// Another property chosen, the table coloured afresh and all 118 cells and the legend painted.
void Recolour(benchmark::State& state)
{
    Scene& s = scene();
    s.open("mnuElementExplorer", "frmElementExplorer");
    QWidget* explorer = window("frmElementExplorer");
    auto& colourBy = control<QComboBox>(*explorer, "cboColourBy");
    QWidget& table = control<QWidget>(*explorer, "tblPeriodic");
    const int melting = colourBy.findData(QStringLiteral("Melting point /K"));
    const int density = colourBy.findData(QStringLiteral("Density /g cm-3"));
    std::vector<double> times, clock;
    bool other = false;
    for (auto _ : state) {
        const Stopwatch watch;
        colourBy.setCurrentIndex(other ? density : melting);
        table.repaint();
        const Elapsed took = watch.elapsed();
        times.push_back(took.processor);
        clock.push_back(took.clock);
        state.SetIterationTime(took.processor);
        other = !other;
    }
    state.counters["median_ms"] = median(times) * 1e3;
    state.counters["clock_ms"] = median(clock) * 1e3;
    state.counters["frame_ms"] = 16.0;
    Scene::close("frmElementExplorer");
}
BENCHMARK(Recolour)->UseManualTime()->Unit(benchmark::kMillisecond);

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
