#pragma once
// The widget on which a chart shows itself. It is a child that fills the container its
// host hands over, paints the chart's visible lines and shapes and nothing else, and lets
// every mouse event through to whatever lies beneath. Its size is the chart's size: each
// change is the chart's resize notification, which runs the layout pass.

#include <QPointer>
#include <QWidget>

#include <kurvex/chart.h>
#include <kurvex/surface_painter.h>

namespace kurvex {

class ChartSurface final : public QWidget, private PrimitiveListener {
public:
    // The chart must outlive the surface; AttachedSurface arranges that for a control.
    ChartSurface(Chart& chart, QWidget* container);
    ~ChartSurface() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Many changes in one event-loop turn arrive here once and merge into one paint.
    void primitivesChanged() override { update(); }
    void followContainer();
    void tellChartSize();  // the resize notification, only when the size really changed

    Chart& chart_;
    SurfacePainter painter_;
};

// What a control holds of its surface. Deleting the holder takes the surface away; a host
// that destroys the container first takes the surface with it and leaves the holder empty.
// Declare it after the chart, so that the surface goes first.
class AttachedSurface {
public:
    AttachedSurface() = default;
    AttachedSurface(Chart& chart, QWidget* container);
    ~AttachedSurface();
    AttachedSurface(const AttachedSurface&) = delete;
    AttachedSurface& operator=(const AttachedSurface&) = delete;

    ChartSurface* surface() const { return surface_.data(); }

private:
    QPointer<ChartSurface> surface_;
};

}  // namespace kurvex
