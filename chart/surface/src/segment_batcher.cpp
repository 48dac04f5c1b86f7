#include "segment_batcher.h"

#include "line_clip.h"

namespace kurvex {

SegmentBatcher::SegmentBatcher(QPainter& painter, const QPalette& palette, const QRectF& bounds)
    : painter_(painter),
      palette_(palette),
      bounds_(bounds),
      left_(bounds.left()),
      top_(bounds.top()),
      right_(bounds.right()),
      bottom_(bounds.bottom())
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
    if (polyline_)
        addToPolyline(pixels);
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
    polyline_ = joinsIntoPolyline(look);
    painter_.setPen(penFor(look, palette_));
}

void SegmentBatcher::addToPolyline(const QLineF& line)
{
    // A line that was cut, or that does not start where its neighbour ends, starts a new
    // polyline.
    if (points_.empty() || points_.back().x() != line.x1() || points_.back().y() != line.y1()) {
        flush();
        points_.push_back(line.p1());
    }
    points_.push_back(line.p2());
}

void SegmentBatcher::flush()
{
    if (points_.size() == 2)
        painter_.drawLine(points_[0], points_[1]);  // cheaper than a polyline of one segment
    else if (points_.size() > 2)
        painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    points_.clear();
    if (!lines_.empty())
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
}

}  // namespace kurvex
