// Plot! for a period-6 element (34 period points, 32 group points) on the data table window,
// with its charts from libKurvex.so: the window's own late-bound sequence against the same
// sequence calling the controls through their early-bound interface. Late binding should
// stay within 2x. The chart calls alone are measured too, without series and labels.
#include <titrava/logic/plot_series.h>
#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/form3.h>
#include <titrava/windows/plot_drawing.h>
#include <titrava/windows/program.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace titrava;
using kurvex::com::KurvexInterface;
using kurvex::com::Ref;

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

// One program with the data table window open on the element and the property chosen.
struct Scene {
    QTemporaryDir folder;
    Module1 m;
    Silent messages;
    std::unique_ptr<Program> program;
    Form3* window = nullptr;

    Scene()
    {
        QSettings(QStringLiteral("titrava"), QStringLiteral("titrava"))
            .setValue(QStringLiteral("Options/Show Tips at Startup"), QStringLiteral("0"));
        QFile::copy(QStringLiteral(SHIPPED_ELEMENTS),
                    QDir(folder.path()).filePath(QStringLiteral("elements.dat")));
        ProgramSetup setup;
        setup.programDir = folder.path();
        setup.messages = &messages;
        setup.quit = [] {};
        program = std::make_unique<Program>(m, std::move(setup));
        program->start();
        program->form1().ui.Command6->click();
        program->existingForm2()->ui.Command1[kElement]->click();
        window = program->existingForm3();
        if (window == nullptr || window->ui.Kurvex1 == nullptr)
            std::abort();
        window->ui.Combo1->setCurrentIndex(
            window->ui.Combo1->findText(QString::fromLatin1(kProperty)));
    }
};

// Made on first use and gone before the application object.
std::unique_ptr<Scene> theScene;

Scene& scene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

KurvexInterface* early(HostedChart* chart)
{
    KurvexInterface* k = nullptr;
    kurvex::com::queryInterface(chart->dispatch(), &k);
    k->release();  // the hosted chart keeps the control alive
    return k;
}

struct EarlyCharts {
    KurvexInterface* group;
    KurvexInterface* period;
    KurvexInterface* minimum;
    KurvexInterface* maximum;
};

EarlyCharts earlyCharts(Form3& w)
{
    return {early(w.ui.Kurvex1), early(w.ui.Kurvex2), early(w.ui.Kurvex3), early(w.ui.Kurvex4)};
}

void referenceLine(KurvexInterface* k, float value, ValueWindow v)
{
    for (std::int16_t p = 1; p <= 3; ++p) {
        if (p <= 2)
            k->put_LineColor(p, kReferenceBlack);
        k->put_PointSize(p, 0.0f);
        k->SetPointValue(p, value, v.upper, v.lower);
    }
}

void pointStyle(KurvexInterface* k, const PlotSeries& s, std::size_t i)
{
    const PlotPoint& point = s.points[i - 1];
    k->put_PointSize(static_cast<std::int16_t>(i), point.missing ? 0.0f : point.markerSize);
    if (i >= 2) {
        k->put_LineColor(static_cast<std::int16_t>(i - 1), kSegmentBlue);
        k->put_LineStyle(static_cast<std::int16_t>(i - 1), SegmentStyle(s, i - 1));
    }
}

// The window's Plot! sequence, every chart call bound early.
void plotEarlyBound(Form3& w, const Module1& m, const EarlyCharts& k, bool withText)
{
    const PeriodRange range = PeriodRangeOf(m.PeriodCode);
    k.period->put_Points(static_cast<std::int16_t>(range.last - range.first + 1));
    const int record = FindPropertyRecord(m, w.ui.Combo1->currentText().toStdString());
    const PlotSeries p = BuildPeriodSeries(m, record);
    const ValueWindow pw = DrawableWindow(p);
    referenceLine(k.minimum, p.Min, pw);
    referenceLine(k.maximum, p.Max, pw);
    const ListCaptions periodList(p.listText);
    for (std::size_t i = 1; i <= p.points.size(); ++i) {
        pointStyle(k.period, p, i);
        if (withText)
            w.ui.Label6->setText(periodList.upToPoint(i));
        k.period->SetPointValue(static_cast<std::int16_t>(i), p.points[i - 1].value, pw.upper,
                                pw.lower);
    }
    const PlotSeries g = BuildGroupSeries(m, record);
    const ValueWindow gw = DrawableWindow(g);
    k.group->put_Points(static_cast<std::int16_t>(g.points.size()));
    const ListCaptions groupList(g.listText);
    for (std::size_t i = 1; i <= g.points.size(); ++i) {
        pointStyle(k.group, g, i);
        k.group->SetPointValue(static_cast<std::int16_t>(i), g.points[i - 1].value, gw.upper,
                               gw.lower);
        if (withText)
            w.ui.Label5->setText(groupList.upToPoint(i));
    }
}

void PlotLateBound(benchmark::State& state)
{
    Form3& w = *scene().window;
    for (auto _ : state)
        w.ui.Command2->click();
    state.SetLabel("the window's Plot!");
}
BENCHMARK(PlotLateBound)->Unit(benchmark::kMicrosecond);

void PlotEarlyBound(benchmark::State& state)
{
    Scene& s = scene();
    const EarlyCharts k = earlyCharts(*s.window);
    for (auto _ : state)
        plotEarlyBound(*s.window, s.m, k, true);
}
BENCHMARK(PlotEarlyBound)->Unit(benchmark::kMicrosecond);

// The chart calls of one Plot! only, without series and labels.
void ChartCallsLateBound(benchmark::State& state)
{
    Form3& w = *scene().window;
    const Module1& m = scene().m;
    const int record = FindPropertyRecord(m, kProperty);
    const PlotSeries p = BuildPeriodSeries(m, record);
    const ValueWindow v = DrawableWindow(p);
    for (auto _ : state) {
        w.ui.Kurvex2->putPoints(static_cast<std::int16_t>(p.points.size()));
        for (std::int16_t q = 1; q <= 3; ++q) {
            w.ui.Kurvex3->putPointSize(q, 0.0f);
            w.ui.Kurvex3->setPointValue(q, p.Min, v.upper, v.lower);
        }
        for (std::size_t i = 1; i <= p.points.size(); ++i) {
            const auto k = static_cast<std::int16_t>(i);
            w.ui.Kurvex2->putPointSize(k, p.points[i - 1].markerSize);
            if (k >= 2) {
                w.ui.Kurvex2->putLineColor(static_cast<std::int16_t>(k - 1), kSegmentBlue);
                w.ui.Kurvex2->putLineStyle(static_cast<std::int16_t>(k - 1), kLineSolid);
            }
            w.ui.Kurvex2->setPointValue(k, p.points[i - 1].value, v.upper, v.lower);
        }
    }
}
BENCHMARK(ChartCallsLateBound)->Unit(benchmark::kMicrosecond);

void ChartCallsEarlyBound(benchmark::State& state)
{
    Form3& w = *scene().window;
    const Module1& m = scene().m;
    const EarlyCharts c = earlyCharts(w);
    const int record = FindPropertyRecord(m, kProperty);
    const PlotSeries p = BuildPeriodSeries(m, record);
    const ValueWindow v = DrawableWindow(p);
    for (auto _ : state) {
        c.period->put_Points(static_cast<std::int16_t>(p.points.size()));
        for (std::int16_t q = 1; q <= 3; ++q) {
            c.minimum->put_PointSize(q, 0.0f);
            c.minimum->SetPointValue(q, p.Min, v.upper, v.lower);
        }
        for (std::size_t i = 1; i <= p.points.size(); ++i) {
            const auto k = static_cast<std::int16_t>(i);
            c.period->put_PointSize(k, p.points[i - 1].markerSize);
            if (k >= 2) {
                c.period->put_LineColor(static_cast<std::int16_t>(k - 1), kSegmentBlue);
                c.period->put_LineStyle(static_cast<std::int16_t>(k - 1), kLineSolid);
            }
            c.period->SetPointValue(k, p.points[i - 1].value, v.upper, v.lower);
        }
    }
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
