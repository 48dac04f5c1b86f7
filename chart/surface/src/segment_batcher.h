#pragma once
// Draws a chart's lines in as few Qt calls as their pens allow: neighbours with the same
// look go out together, joined runs of thin solid lines as one polyline, everything else
// as one drawLines call per run of equal pens.

#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>

#include <vector>

#include "line_pen.h"
#include <kurvex/primitives.h>

namespace kurvex {

class SegmentBatcher {
public:
    // `bounds`: the area worth drawing, in pixels; lines are cut to it.
    SegmentBatcher(QPainter& painter, const QPalette& palette, const QRectF& bounds);

    void add(const Line& line);  // in twips; hidden or transparent lines are skipped
    void finish();

private:
    void switchTo(const LineLook& look);
    // Plain comparisons, false for NaN; the common case needs no cutting.
    bool within(const QPointF& point) const
    {
        return point.x() >= left_ && point.x() <= right_ && point.y() >= top_ &&
               point.y() <= bottom_;
    }
    void addToPolyline(const QLineF& line);
    void flush();

    QPainter& painter_;
    const QPalette& palette_;
    QRectF bounds_;
    qreal left_, top_, right_, bottom_;
    LineLook look_;
    bool started_ = false;
    bool polyline_ = false;
    std::vector<QPointF> points_;  // the current polyline
    std::vector<QLineF> lines_;    // the current run of separate segments
};

}  // namespace kurvex
