#pragma once
// Draws a chart's lines in as few Qt calls as their pens allow: neighbours with the same
// look go out together, joined runs of thin solid lines as one polyline, everything else
// as one drawLines call per run of equal pens. Joined runs of solid lines are first thinned
// to what each pixel column can show, so that dense data costs what its pixels cost.

#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>

#include <vector>

#include "column_reducer.h"
#include "line_pen.h"
#include <kurvex/primitives.h>

namespace kurvex {

class SegmentBatcher {
public:
    // `bounds`: the area worth drawing, in pixels; lines are cut to it. `reduce`: whether
    // joined solid lines are thinned per pixel column (off only to compare pictures).
    SegmentBatcher(QPainter& painter, const QPalette& palette, const QRectF& bounds,
                   bool reduce = true);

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
    void addToRun(const QLineF& line);
    void drawRun();
    void flush();

    QPainter& painter_;
    const QPalette& palette_;
    QRectF bounds_;
    qreal left_, top_, right_, bottom_;
    LineLook look_;
    bool reduce_;
    bool started_ = false;
    bool joins_ = false;         // the look's segments are chained into runs
    bool polyline_ = false;      // and a run goes out as one polyline
    ColumnReducer run_;          // the current run of joined segments
    std::vector<QLineF> lines_;  // separate segments of the current look
};

}  // namespace kurvex
