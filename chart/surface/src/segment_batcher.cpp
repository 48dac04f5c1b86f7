#include "segment_batcher.h"

#include "line_clip.h"

namespace kurvex {

SegmentBatcher::SegmentBatcher(QPainter& painter, const QPalette& palette, const QRectF& bounds,
                               bool reduce)
    : painter_(painter),
      palette_(palette),
      bounds_(bounds),
      left_(bounds.left()),
      top_(bounds.top()),
      right_(bounds.right()),
      bottom_(bounds.bottom()),
      reduce_(reduce),
      run_(painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1, reduce)
{}

void SegmentBatcher::add(const Line& line)
{
    const LineLook look = LineLook::of(line);
    if (!line.visible || !isDrawn(look))
        return;
    QLineF pixels(line.x1 / kTwipsPerPixel, line.y1 / kTwipsPerPixel, line.x2 / kTwipsPerPixel,
                  line.y2 / kTwipsPerPixel);
    if (!within(pixels.p1()) || !within(pixels.p2())) {
        const std::optional<QLineF> inside = clipLine(pixels, bounds_);
        if (!inside)
            return;
        pixels = *inside;
    }
    if (!started_ || !(look == look_))
        switchTo(look);
    if (joins_)
        addToRun(pixels);
    else
        lines_.push_back(pixels);
}

void SegmentBatcher::finish()
{
    flush();
}

void SegmentBatcher::switchTo(const LineLook& look)
{
    flush();
    look_ = look;
    started_ = true;
    // Each patterned segment starts its pattern afresh, and the picture is the union of
    // those patterns: only solid lines may be thinned without changing it.
    joins_ = isSolid(look.style) && (reduce_ || joinsIntoPolyline(look));
    polyline_ = joinsIntoPolyline(look);
    painter_.setPen(penFor(look, palette_));
}

void SegmentBatcher::addToRun(const QLineF& line)
{
    // A line that was cut, or that does not start where its neighbour ends, starts a new run.
    if (run_.empty() || run_.last() != line.p1()) {
        drawRun();
        run_.start(line.p1());
    }
    run_.extend(line.p2());
}

void SegmentBatcher::drawRun()
{
    if (run_.empty())
        return;
    const std::vector<QPointF>& points = run_.finish();
    if (!polyline_) {
        for (std::size_t i = 1; i < points.size(); ++i)
            lines_.emplace_back(points[i - 1], points[i]);
    } else if (points.size() == 2) {
        painter_.drawLine(points[0], points[1]);  // cheaper than a polyline of one segment
    } else if (points.size() > 2) {
        painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
}

void SegmentBatcher::flush()
{
    drawRun();
    if (!lines_.empty())
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
}

}  // namespace kurvex
