// The chart with axes: its data, the layout pass, the series handed to their controls, and
// pointing at points with the mouse or the keys.
#include <windows/charts/axis_chart.h>
#include <windows/common/qt_colours.h>

#include "axis_chart_state.h"

#include <logic/classic/chart_columns.h>
#include <logic/colours/series_colours.h>
#include <logic/colours/table_colouring.h>
#include <windows/charts/chart_library.h>
#include <windows/charts/plot_drawing.h>
#include <windows/common/program_title.h>
#include <windows/common/services.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

namespace titrava {

namespace {

using kurvex::com::ClassFactory;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kShapeCircle = 3;
constexpr std::int32_t kFillSolid = 0;
// A marker's size counts in units of 50 twips.
constexpr qreal kSizeUnitsPerPixel = kTwipsPerPixel / 50.0;
// How near the pointer must come to a point to name it, beyond the marker's edge.
constexpr qreal kPointingReach = 5;

std::uint32_t oleColourOf(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

std::optional<ValueSpan> xSpan(const std::vector<ChartSeries>& series, ScaleKind kind)
{
    std::vector<double> xs;
    for (const ChartSeries& s : series)
        for (const ChartPoint& p : s.points)
            xs.push_back(p.x);
    return spanOf(xs, kind);
}

std::optional<ValueSpan> ySpan(const std::vector<ChartSeries>& series, ScaleKind kind)
{
    std::vector<double> ys;
    for (const ChartSeries& s : series)
        for (const ChartPoint& p : s.points)
            ys.push_back(p.y.value_or(kNaN));
    return spanOf(ys, kind);
}

// Room around the place of a point for its marker and the lines that meet there.
qreal markerRoom(const ChartSeries& series)
{
    return markerSizeOf(series) / 2 + kLineWidth + 1;
}

QString pointText(const AxisChartState& s, int series, int point)
{
    const ChartSeries& c = s.series[static_cast<std::size_t>(series)];
    const ChartPoint& p = c.points[static_cast<std::size_t>(point)];
    const char separator = regionalDecimalSeparator();
    const auto onAxis = [separator](const ChartAxis& axis, double value) {
        const QString shown =
            qtText(valueWithUnit(readoutText(value, separator), plainText(axis.unit)));
        return axis.title.isEmpty()
                   ? shown
                   : AxisChart::tr("%1: %2", "an axis' quantity and a point's value on it")
                         .arg(axis.title, shown);
    };
    QStringList lines;
    const QString name = p.name.empty() ? c.name : qtText(p.name);
    if (!name.isEmpty())
        lines << name;
    lines << onAxis(s.x, p.x);
    if (p.y)
        lines << onAxis(s.y, *p.y);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ChartMetrics::ChartMetrics(const QFont& font)
{
    const QFontMetricsF fm(font);
    line = fm.height();
    em = fm.horizontalAdvance(QLatin1Char('M'));
    tick = std::round(line * 0.35);
    padding = std::round(line * 0.5);
}

qreal markerSizeOf(const ChartSeries& series)
{
    return series.markerSize > 0 ? series.markerSize : kMarkerSize;
}

bool hasLine(SeriesLook look)
{
    return look != SeriesLook::Markers;
}

bool hasMarkers(SeriesLook look)
{
    return look != SeriesLook::Line;
}

QString axisTitle(const ChartAxis& axis)
{
    if (axis.unit.isEmpty())
        return axis.title;
    return AxisChart::tr("%1 / %2", "an axis' quantity and its unit").arg(axis.title, axis.unit);
}

AxisChart::AxisChart(MessageBoxes& messages, SaveFileChooser* saveFiles,
                     const QString& chartLibrary, QWidget* parent)
    : QWidget(parent), state_(std::make_unique<AxisChartState>(messages, saveFiles))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ChartLibrary& library = ChartLibrary::at(chartLibrary);
    state_->factory = kurvex::com::Ref<ClassFactory>(library.classFactory());
    if (!state_->factory) {
        state_->libraryFailure = library.failure();
        if (library.firstReportOfFailure())
            messages.show(this, programTitle(),
                          tr("%1\nCharts show their axes but not their curves and points.")
                              .arg(state_->libraryFailure));
    }
    buildActions();
    setTexts();
}

// The controls go before the widgets that hold their surfaces.
AxisChart::~AxisChart()
{
    state_->controls.clear();
}

void AxisChart::setTexts()
{
    state_->copyAction->setText(tr("&Copy image"));
    state_->saveImageAction->setText(tr("Save &image as..."));
    state_->saveDataAction->setText(tr("Save &data as CSV..."));
    state_->printAction->setText(tr("&Print..."));
    setAccessibleName(tr("Chart of %1 against %2").arg(axisTitle(state_->y), axisTitle(state_->x)));
}

void AxisChart::setAxes(const ChartAxis& x, const ChartAxis& y)
{
    state_->x = x;
    state_->y = y;
    state_->stale = true;
    setTexts();
    layOut();
    update();
}

void AxisChart::setSeries(std::vector<ChartSeries> series)
{
    AxisChartState& s = *state_;
    s.series = std::move(series);
    while (s.controls.size() > s.series.size()) {
        QWidget* container = s.controls.back() ? s.controls.back()->container() : nullptr;
        s.controls.pop_back();
        delete container;
    }
    while (s.controls.size() < s.series.size()) {
        std::unique_ptr<HostedChart> control;
        if (s.factory)
            control = HostedChart::create(*s.factory.get(), this,
                                          QStringLiteral("series%1").arg(s.controls.size() + 1),
                                          Box{0, 0, kTwipsPerPixel, kTwipsPerPixel}, {});
        s.controls.push_back(std::move(control));
    }
    s.plotted.assign(s.series.size(), {});
    hover(-1, -1, false);
    s.stale = true;
    layOut();
    update();
}

void AxisChart::setBands(std::vector<ChartBand> bands)
{
    state_->bands = std::move(bands);
    update();
}

void AxisChart::setMarkerLines(std::vector<ChartMarkerLine> lines)
{
    state_->lines = std::move(lines);
    update();
}

void AxisChart::setFileName(const QString& name)
{
    state_->fileName = name;
}

bool AxisChart::drawsSeries() const
{
    return static_cast<bool>(state_->factory);
}

std::optional<QPointF> AxisChart::pointPlace(int series, int point) const
{
    const auto& positions = state_->positions;
    if (series < 0 || point < 0 || static_cast<std::size_t>(series) >= positions.size() ||
        static_cast<std::size_t>(point) >= positions[static_cast<std::size_t>(series)].size())
        return std::nullopt;
    const QPointF at = positions[static_cast<std::size_t>(series)][static_cast<std::size_t>(point)];
    if (std::isnan(at.x()))
        return std::nullopt;
    return at;
}

QSize AxisChart::sizeHint() const
{
    const ChartMetrics m(font());
    return QSize(static_cast<int>(m.em * 40), static_cast<int>(m.line * 22));
}

QSize AxisChart::minimumSizeHint() const
{
    const ChartMetrics m(font());
    return QSize(static_cast<int>(m.em * 16), static_cast<int>(m.line * 10));
}

void AxisChart::layOut()
{
    AxisChartState& s = *state_;
    const ChartMetrics m(font());
    const QFontMetricsF fm(font());
    const char separator = regionalDecimalSeparator();

    // The legend, when it tells series apart: rows of entries above the plot.
    s.legend.clear();
    qreal legendHeight = 0;
    const auto named = std::count_if(s.series.begin(), s.series.end(),
                                     [](const ChartSeries& c) { return !c.name.isEmpty(); });
    if (named >= 2) {
        const qreal sample = 2 * m.em;
        qreal x = m.padding;
        qreal y = m.padding;
        for (std::size_t i = 0; i < s.series.size(); ++i) {
            if (s.series[i].name.isEmpty())
                continue;
            const qreal w = sample + 0.4 * m.em + fm.horizontalAdvance(s.series[i].name);
            if (x > m.padding && x + w > width() - m.padding) {
                x = m.padding;
                y += m.line;
            }
            s.legend.push_back({i, QRectF(x, y, w, m.line)});
            x += w + 1.2 * m.em;
        }
        legendHeight = y + m.line - m.padding + 0.3 * m.line;
    }

    const qreal top = m.padding + legendHeight + m.line / 2;
    const qreal bottom = m.padding + (s.x.title.isEmpty() ? 0 : 1.2 * m.line) + m.line + m.tick;
    const qreal plotHeight = std::max<qreal>(height() - top - bottom, 1);

    AxisFit yFit;
    yFit.kind = s.y.scale;
    yFit.values = s.y.range ? s.y.range : ySpan(s.series, s.y.scale);
    yFit.fixedEnds = s.y.range.has_value();
    yFit.wholeNumbers = s.y.wholeNumbers;
    yFit.length = plotHeight;
    yFit.labelLength = [&m](std::string_view) { return m.line; };
    yFit.gap = 1.5 * m.line;
    yFit.decimalSeparator = separator;
    s.yScale = fitAxis(yFit);
    qreal labelWidth = 0;
    for (const AxisTick& t : s.yScale.ticks())
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(qtText(t.label)));

    const qreal left =
        m.padding + (s.y.title.isEmpty() ? 0 : 1.3 * m.line) + labelWidth + 0.3 * m.em + m.tick;
    qreal right = m.padding + m.em;
    AxisFit xFit;
    xFit.kind = s.x.scale;
    xFit.values = s.x.range ? s.x.range : xSpan(s.series, s.x.scale);
    xFit.fixedEnds = s.x.range.has_value();
    xFit.wholeNumbers = s.x.wholeNumbers;
    xFit.labelLength = [&fm](std::string_view label) {
        return fm.horizontalAdvance(qtText(label));
    };
    xFit.gap = 1.5 * m.em;
    xFit.decimalSeparator = separator;
    // The last label is centred on the plot's right edge: room for its half beyond it.
    for (int pass = 0; pass < 2; ++pass) {
        xFit.length = std::max<qreal>(width() - left - right, 1);
        s.xScale = fitAxis(xFit);
        const auto& ticks = s.xScale.ticks();
        const auto last = std::find_if(ticks.rbegin(), ticks.rend(),
                                       [](const AxisTick& t) { return !t.label.empty(); });
        if (last == ticks.rend() || s.xScale.fraction(last->value) < 0.999)
            break;
        const qreal needed = m.padding + fm.horizontalAdvance(qtText(last->label)) / 2;
        if (needed <= right)
            break;
        right = needed;
    }
    s.plot =
        QRect(static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
              static_cast<int>(std::round(xFit.length)), static_cast<int>(std::round(plotHeight)));

    // Where each point stands, for pointing at it.
    const QRectF plot(s.plot);
    s.positions.assign(s.series.size(), {});
    s.byX.assign(s.series.size(), {});
    for (std::size_t i = 0; i < s.series.size(); ++i) {
        const auto& points = s.series[i].points;
        auto& placed = s.positions[i];
        placed.assign(points.size(), QPointF(kNaN, kNaN));
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double fx = s.xScale.fraction(points[k].x);
            const double fy = points[k].y ? s.yScale.fraction(*points[k].y) : kNaN;
            const auto within = [](double f) { return f >= -1e-9 && f <= 1 + 1e-9; };
            if (within(fx) && within(fy)) {
                placed[k] =
                    QPointF(plot.left() + fx * plot.width(), plot.top() + (1 - fy) * plot.height());
                s.byX[i].push_back(static_cast<int>(k));
            }
        }
        std::stable_sort(s.byX[i].begin(), s.byX[i].end(),
                         [&](int a, int b) { return placed[a].x() < placed[b].x(); });
    }

    // The controls are given their series again only when what they show has moved: other
    // axis ends, or too little room left at their edges for the markers.
    qreal room = 0;
    for (const ChartSeries& series : s.series)
        room = std::max(room, markerRoom(series));
    bool replot = s.stale || s.plottedLow[0] != s.xScale.low() ||
                  s.plottedHigh[0] != s.xScale.high() || s.plottedLow[1] != s.yScale.low() ||
                  s.plottedHigh[1] != s.yScale.high() || -s.valueLow * plot.height() < room - 0.5 ||
                  (s.valueHigh - 1) * plot.height() < room - 0.5;
    for (std::size_t i = 0; i < s.plotted.size() && !replot; ++i)
        replot = s.plotted[i].room * plot.width() < markerRoom(s.series[i]) - 0.5;
    if (replot) {
        s.valueLow = -room / plot.height();
        s.valueHigh = 1 + room / plot.height();
        s.colours.clear();
        std::size_t automatic = 0;
        const Rgb background = rgbOf(palette().color(QPalette::Base));
        for (const ChartSeries& series : s.series) {
            if (series.colour.isValid()) {
                s.colours.push_back(series.colour);
            } else {
                const Rgb c = seriesColour(automatic++, background);
                s.colours.emplace_back(c.red, c.green, c.blue);
            }
        }
        for (std::size_t i = 0; i < s.series.size(); ++i)
            plotSeries(i);
        s.plottedLow[0] = s.xScale.low();
        s.plottedHigh[0] = s.xScale.high();
        s.plottedLow[1] = s.yScale.low();
        s.plottedHigh[1] = s.yScale.high();
        s.stale = false;
    }
    placeControls();
}

void AxisChart::plotSeries(std::size_t index)
{
    AxisChartState& s = *state_;
    const ChartSeries& series = s.series[index];
    PlottedSeries& plotted = s.plotted[index];
    plotted = {};
    HostedChart* control = s.controls[index].get();
    if (control == nullptr)
        return;
    std::vector<SeriesSample> samples;
    samples.reserve(series.points.size());
    for (const ChartPoint& p : series.points)
        samples.push_back({s.xScale.fraction(p.x), p.y ? s.yScale.fraction(*p.y) : kNaN});
    const bool lines = hasLine(series.look);
    const bool markers = hasMarkers(series.look);
    const SeriesColumns columns = layOutColumns(samples, lines, s.plot.width(), markerRoom(series));
    const std::size_t n = columns.columns();
    if (n < 2)
        return;
    plotted.shown = true;
    plotted.left = columns.left;
    plotted.right = columns.right;
    const double step = (columns.right - columns.left) / static_cast<double>(n - 1);
    const auto drawn = [&](double y) { return !std::isnan(y); };
    const auto first = std::find_if(columns.y.begin(), columns.y.end(), drawn);
    const auto last = std::find_if(columns.y.rbegin(), columns.y.rend(), drawn);
    plotted.room = first == columns.y.end()
                       ? 1.0
                       : step * static_cast<double>(
                                    std::min(first - columns.y.begin(), last - columns.y.rbegin()));

    const std::uint32_t colour = oleColourOf(s.colours[index]);
    control->putPoints(static_cast<std::int16_t>(n));
    control->allLineColor(colour);
    control->allLineWidth(static_cast<std::int16_t>(kLineWidth));
    control->allLineStyle(lines ? kLineSolid : kLineTransparent);
    if (lines)
        for (std::size_t j = 0; j + 1 < n; ++j)
            if (!columns.joined[j])
                control->putLineStyle(static_cast<std::int16_t>(j + 1), kLineTransparent);
    control->putDefPointFillColor(colour);
    control->putDefPointFillStyle(kFillSolid);
    control->putDefPointShape(kShapeCircle);
    const auto upper = static_cast<float>(s.valueHigh);
    const auto lower = static_cast<float>(s.valueLow);
    for (std::size_t j = 0; j < n; ++j)
        if (drawn(columns.y[j]))
            control->setPointValue(static_cast<std::int16_t>(j + 1),
                                   static_cast<float>(columns.y[j]), upper, lower);
    const auto size = static_cast<float>(markerSizeOf(series) * kSizeUnitsPerPixel);
    // A value with no line to either side would vanish from a chart of lines: it gets a dot.
    const auto dot = static_cast<float>((kLineWidth + 2) * kSizeUnitsPerPixel);
    for (std::size_t j = 0; j < n; ++j) {
        if (columns.sample[j] < 0)
            continue;
        const bool alone = (j == 0 || !columns.joined[j - 1]) && (j + 1 == n || !columns.joined[j]);
        if (markers)
            control->putPointSize(static_cast<std::int16_t>(j + 1), size);
        else if (alone)
            control->putPointSize(static_cast<std::int16_t>(j + 1), dot);
    }
}

void AxisChart::placeControls()
{
    AxisChartState& s = *state_;
    const QRectF plot(s.plot);
    for (std::size_t i = 0; i < s.controls.size(); ++i) {
        HostedChart* control = s.controls[i].get();
        if (control == nullptr || control->container() == nullptr)
            continue;
        const PlottedSeries& p = s.plotted[i];
        if (!p.shown) {
            control->container()->hide();
            continue;
        }
        const auto at = [](qreal v) { return static_cast<int>(std::round(v)); };
        const int left = at(plot.left() + p.left * plot.width());
        const int right = at(plot.left() + p.right * plot.width());
        const int top = at(plot.top() + (1 - s.valueHigh) * plot.height());
        const int bottom = at(plot.top() + (1 - s.valueLow) * plot.height());
        control->place(QRect(left, top, std::max(right - left, 1), std::max(bottom - top, 1)));
        control->container()->show();
    }
}

void AxisChart::hover(int series, int point, bool fromKeys)
{
    AxisChartState& s = *state_;
    const bool same = series == s.hoveredSeries && point == s.hoveredPoint;
    s.hoveredSeries = series;
    s.hoveredPoint = point;
    if (series < 0) {
        QToolTip::hideText();
        setAccessibleDescription({});
    } else if (!same || fromKeys) {
        const QPointF at =
            s.positions[static_cast<std::size_t>(series)][static_cast<std::size_t>(point)];
        const QString text = pointText(s, series, point);
        QToolTip::showText(mapToGlobal(at.toPoint() + QPoint(8, 8)), text, this);
        setAccessibleDescription(text);
    }
    if (!same) {
        update();
        emit pointHovered(series, point);
    }
}

void AxisChart::mouseMoveEvent(QMouseEvent* event)
{
    const AxisChartState& s = *state_;
    const QPointF at = event->position();
    int bestSeries = -1;
    int bestPoint = -1;
    qreal best = std::numeric_limits<qreal>::max();
    // The series drawn last lies on top: it wins a tie.
    for (int i = static_cast<int>(s.series.size()) - 1; i >= 0; --i) {
        const qreal reach = markerSizeOf(s.series[i]) / 2 + kPointingReach;
        for (int k : s.byX[static_cast<std::size_t>(i)]) {
            const QPointF d =
                s.positions[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] - at;
            const qreal distance = std::hypot(d.x(), d.y());
            if (distance <= reach && distance < best) {
                best = distance;
                bestSeries = i;
                bestPoint = k;
            }
        }
    }
    hover(bestSeries, bestPoint, false);
    QWidget::mouseMoveEvent(event);
}

void AxisChart::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && state_->hoveredSeries >= 0)
        emit pointActivated(state_->hoveredSeries, state_->hoveredPoint);
}

void AxisChart::leaveEvent(QEvent* event)
{
    if (!hasFocus())
        hover(-1, -1, false);
    QWidget::leaveEvent(event);
}

void AxisChart::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void AxisChart::stepPoint(int key)
{
    const AxisChartState& s = *state_;
    const int count = static_cast<int>(s.series.size());
    const auto hasPoints = [&](int i) { return !s.byX[static_cast<std::size_t>(i)].empty(); };
    int series = s.hoveredSeries;
    int place = -1;  // in the series' left-to-right order
    if (series >= 0) {
        const auto& order = s.byX[static_cast<std::size_t>(series)];
        place =
            static_cast<int>(std::find(order.begin(), order.end(), s.hoveredPoint) - order.begin());
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down || series < 0) {
        const int direction = key == Qt::Key_Up ? -1 : 1;
        int next = series;
        for (int tried = 0; tried < count; ++tried) {
            next = ((next < 0 ? (direction > 0 ? -1 : 0) : next) + direction + count) % count;
            if (hasPoints(next))
                break;
        }
        if (next < 0 || !hasPoints(next))
            return;
        // Onto the new series' point nearest in x to the one left.
        const auto& order = s.byX[static_cast<std::size_t>(next)];
        int nearest = 0;
        if (series >= 0) {
            const qreal x = s.positions[static_cast<std::size_t>(series)]
                                       [static_cast<std::size_t>(s.hoveredPoint)]
                                           .x();
            const auto& placed = s.positions[static_cast<std::size_t>(next)];
            for (int k = 0; k < static_cast<int>(order.size()); ++k)
                if (std::fabs(placed[order[k]].x() - x) < std::fabs(placed[order[nearest]].x() - x))
                    nearest = k;
        } else if (key == Qt::Key_End) {
            nearest = static_cast<int>(order.size()) - 1;
        }
        hover(next, order[static_cast<std::size_t>(nearest)], true);
        return;
    }
    const auto& order = s.byX[static_cast<std::size_t>(series)];
    const int last = static_cast<int>(order.size()) - 1;
    switch (key) {
    case Qt::Key_Left:
        place = std::max(place - 1, 0);
        break;
    case Qt::Key_Right:
        place = std::min(place + 1, last);
        break;
    case Qt::Key_Home:
        place = 0;
        break;
    case Qt::Key_End:
        place = last;
        break;
    // A tenth of the series at a time: a computed curve has hundreds of points.
    case Qt::Key_PageUp:
        place = std::max(place - std::max(last / 10, 1), 0);
        break;
    case Qt::Key_PageDown:
        place = std::min(place + std::max(last / 10, 1), last);
        break;
    default:
        return;
    }
    hover(series, order[static_cast<std::size_t>(place)], true);
}

void AxisChart::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            stepPoint(event->key());
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state_->hoveredSeries >= 0) {
            emit pointActivated(state_->hoveredSeries, state_->hoveredPoint);
            return;
        }
        break;
    case Qt::Key_Escape:
        if (state_->hoveredSeries >= 0) {
            hover(-1, -1, false);
            return;
        }
        break;
    case Qt::Key_F10:
    case Qt::Key_Menu:
        if (event->key() == Qt::Key_Menu || event->modifiers() == Qt::ShiftModifier) {
            // At the point stepped to, else over the plot.
            const auto at = pointPlace(state_->hoveredSeries, state_->hoveredPoint);
            showMenu(mapToGlobal(at ? at->toPoint() : state_->plot.center()));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void AxisChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AxisChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        setTexts();
        break;
    case QEvent::PaletteChange:
        state_->stale = true;  // the series' own colours follow the background
        layOut();
        update();
        break;
    case QEvent::FontChange:
        layOut();
        update();
        break;
    default:
        break;
    }
}

void AxisChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintAxisChart(painter, *state_, rect(), palette(), font(), hasFocus() && !state_->exporting);
}

}  // namespace titrava
