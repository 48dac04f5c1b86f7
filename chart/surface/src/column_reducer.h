#pragma once
// Thins a joined run of segments to what one pixel column can show: where the run enters
// the column, its lowest and highest points and where it leaves. Thousands of points
// across a few hundred columns then cost about as much as the columns, not the points.

#include <QPointF>

#include <cstddef>
#include <vector>

namespace kurvex {

class ColumnReducer {
public:
    // `pixelRatio`: device pixels per pixel, so that columns are the device's own.
    // `thin` false keeps every point, for comparing pictures.
    explicit ColumnReducer(double pixelRatio = 1, bool thin = true)
        : pixelRatio_(pixelRatio), thin_(thin)
    {}

    bool empty() const { return column_.empty(); }
    // The point the run has reached; only while not empty.
    QPointF last() const { return column_.back(); }

    // Starts a run at `point`; the previous run must have been taken.
    void start(const QPointF& point);
    // Extends the run by a segment from last() to `point`.
    void extend(const QPointF& point);
    // Ends the run: its reduced points, in order. Valid until the next start().
    const std::vector<QPointF>& finish();

private:
    double columnOf(const QPointF& point) const;
    void closeColumn();

    double pixelRatio_;
    bool thin_;
    double columnIndex_ = 0;
    std::vector<QPointF> column_;  // every point of the current column
    std::vector<QPointF> run_;     // the reduced points of the finished columns
};

}  // namespace kurvex
