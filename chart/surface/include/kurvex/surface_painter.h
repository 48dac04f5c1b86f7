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
    SurfacePainter();
    ~SurfacePainter();
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;

    // `visible`: the area to paint, in pixels; primitives lying wholly outside it are
    // skipped. `palette` supplies system colours.
    void paint(QPainter& painter, const Primitives& primitives, const QPalette& palette,
               const QRectF& visible);

private:
    std::unique_ptr<MarkerPainter> markers_;  // keeps pre-rendered shapes between paints
};

}  // namespace kurvex
