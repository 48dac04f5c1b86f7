// Shows a chart with axes on its own, for screenshots under Xvfb:
//   axis_chart_showcase <trends|titration>[-dark] <elements.dat> [keys...]
// "trends": density against atomic number for all elements, logarithmic, gaps where the table
// has no value, iron highlighted. "titration": ethanoic acid with sodium hydroxide, the computed
// curve, readings over it, indicator bands and the equivalence and half-equivalence points.
// Keys named after the file (Right, End, Up, ...) are pressed on the chart once it shows, as a
// keyboard user would. Prints the window's frame geometry as WxH+X+Y for cropping the screen
// image.
#include <logic/elements/element_loader.h>
#include <logic/elements/element_table.h>
#include <logic/elements/property_units.h>
#include <logic/numbers/significant_figures.h>
#include <logic/titration/ph_curve.h>
#include <titrava/testing/dark_palette.h>
#include <titrava/testing/recording_services.h>
#include <windows/charts/axis_chart.h>
#include <windows/charts/chart_library.h>
#include <windows/common/text_bridge.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

using namespace titrava;

namespace {

void showTrends(AxisChart& chart, const char* elementsFile)
{
    Module1 m;
    if (!loadElementFile(elementsFile, m, nullptr, '.'))
        std::fprintf(stderr, "axis_chart_showcase: %s could not be read\n", elementsFile);
    const std::string heading = "Density /g cm-3";
    const auto record = recordOf(m, heading);
    std::vector<ChartPoint> points;
    std::vector<ChartPoint> selected;
    for (int n = 1; n <= 118; ++n) {
        ChartPoint p{static_cast<double>(n),
                     record ? propertyValue(m.ElementTable.text(*record, n)) : std::nullopt,
                     std::string(elementName(m, n))};
        if (n == 26)
            selected.push_back(p);
        points.push_back(std::move(p));
    }
    chart.setAxes({.title = QStringLiteral("Atomic number"), .wholeNumbers = true},
                  {.title = QStringLiteral("Density"),
                   .unit = qtText(displayUnit("g cm-3")),
                   .scale = ScaleKind::Logarithmic});
    chart.setSeries({{.name = QStringLiteral("All elements"), .points = points},
                     {.name = QStringLiteral("Iron"),
                      .points = selected,
                      .look = SeriesLook::Markers,
                      .markerSize = 13}});
    chart.setFileName(QStringLiteral("density"));
}

void showTitration(AxisChart& chart)
{
    PhTitration t;
    t.analyteConcentration = 0.100;
    t.analyteVolume = 50.00;
    t.analytePka = {4.74};
    t.titrantConcentration = 0.100;
    const auto model = PhCurveModel::create(t);
    if (!model)
        return;
    const auto curve = computeCurve(*model, suggestedEndVolume(*model), 751);
    std::vector<ChartPoint> computed;
    for (const CurvePoint& p : *curve)
        computed.push_back({p.volume, p.ph, {}});
    // Readings a pupil might take, a little off the computed curve.
    std::vector<ChartPoint> measured;
    const double readings[] = {0,  5,  10,   15,   20, 25, 30, 35, 40, 45,
                               48, 49, 49.5, 50.5, 51, 52, 55, 60, 65, 70};
    for (const double v : readings)
        measured.push_back({v, model->phAt(v) + 0.08 * std::sin(v), {}});
    chart.setAxes({.title = QStringLiteral("Volume of NaOH added"), .unit = QStringLiteral("cm³")},
                  {.title = QStringLiteral("pH"), .range = ValueSpan{0, 14}});
    chart.setSeries(
        {{.name = QStringLiteral("Computed"), .points = computed, .look = SeriesLook::Line},
         {.name = QStringLiteral("Measured"), .points = measured, .look = SeriesLook::Markers}});
    const QColor colours[] = {QColor(0xE6, 0x55, 0x2B), QColor(0xD9, 0x3A, 0x3A),
                              QColor(0x2E, 0x86, 0xC1), QColor(0xD6, 0x4C, 0xA8)};
    std::vector<ChartBand> bands;
    int i = 0;
    for (const Indicator& indicator : standardIndicators())
        bands.push_back({.from = indicator.lowPh,
                         .to = indicator.highPh,
                         .colour = colours[i++ % 4],
                         .label = qtText(indicator.name)});
    chart.setBands(bands);
    const double equivalence = model->equivalenceVolume(1);
    chart.setMarkerLines(
        {{.x = equivalence,
          .label = QStringLiteral("Equivalence point, %1 cm³")
                       .arg(qtText(formatSignificant(equivalence, 4, regionalDecimalSeparator())))},
         {.x = equivalence / 2, .label = QStringLiteral("Half-equivalence, pH = pKa")}});
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: axis_chart_showcase <trends|titration>[-dark] <elements.dat>\n");
        return 2;
    }
    QString which = QString::fromLocal8Bit(argv[1]);
    if (which.endsWith(QStringLiteral("-dark"))) {
        which.chop(5);
        QApplication::setPalette(testing::darkPalette());
    }
    testing::RecordingMessages messages;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Chart"));
    auto* layout = new QVBoxLayout(&window);
    auto* chart = new AxisChart(messages, nullptr, ChartLibrary::besideProgram(), &window);
    chart->setObjectName(QStringLiteral("chart"));
    layout->addWidget(chart);
    if (which == QStringLiteral("titration"))
        showTitration(*chart);
    else
        showTrends(*chart, argv[2]);
    window.resize(720, 480);
    window.move(20, 20);
    window.show();
    chart->setFocus();
    QStringList keys;
    for (int i = 3; i < argc; ++i)
        keys << QString::fromLocal8Bit(argv[i]);
    QTimer::singleShot(200, chart, [chart, keys] {
        for (const QString& name : keys) {
            const QKeySequence key = QKeySequence::fromString(name);
            if (key.isEmpty())
                continue;
            const QKeyCombination k = key[0];
            QKeyEvent press(QEvent::KeyPress, k.key(), k.keyboardModifiers());
            QApplication::sendEvent(chart, &press);
        }
    });
    QTimer::singleShot(300, [&window] {
        const QRect frame = window.frameGeometry();
        std::printf("%dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
