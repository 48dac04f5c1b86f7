#include <kurvex/surface_painter.h>

#include "marker_painter.h"
#include "segment_batcher.h"

namespace kurvex {
namespace {

// Lines are cut this far outside the painted area, so that no wide pen's end shows.
constexpr qreal kCutMargin = kMaxLineWidth + 2;

}  // namespace

SurfacePainter::SurfacePainter(Detail detail)
    : detail_(detail), markers_(std::make_unique<MarkerPainter>(detail == Detail::PerPixel))
{}

SurfacePainter::~SurfacePainter() = default;

void SurfacePainter::paint(QPainter& painter, const Primitives& primitives, const QPalette& palette,
                           const QRectF& visible)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    SegmentBatcher lines(painter, palette,
                         visible.adjusted(-kCutMargin, -kCutMargin, kCutMargin, kCutMargin),
                         detail_ == Detail::PerPixel);
    for (const Line& line : primitives.lnLine.items())
        lines.add(line);
    lines.finish();
    markers_->paint(painter, primitives.sPoint.items(), palette, visible);
    painter.restore();
}

}  // namespace kurvex
