#pragma once
// Paints a chart's visible lines, then its visible shapes over them, and nothing else:
// whatever lies beneath shows through everywhere else. Works on any QPainter, so the
// widget and an offscreen image share it.

#include <QPainter>
#include <QPalette>
#include <QRectF>

#include <memory>

#include <kurvex/primitives.h>

namespace kurvex {

class MarkerPainter;

class SurfacePainter {
public:
    // Dense lines are thinned to what each pixel column shows and exactly overlapping
    // shapes are drawn once; `Every` draws each primitive as it is, to compare pictures.
    enum class Detail { PerPixel, Every };

    explicit SurfacePainter(Detail detail = Detail::PerPixel);
    ~SurfacePainter();
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;

    // `visible`: the area to paint, in pixels; primitives lying wholly outside it are
    // skipped. `palette` supplies system colours.
    void paint(QPainter& painter, const Primitives& primitives, const QPalette& palette,
               const QRectF& visible);

private:
    Detail detail_;
    std::unique_ptr<MarkerPainter> markers_;  // keeps pre-rendered shapes between paints
};

}  // namespace kurvex
