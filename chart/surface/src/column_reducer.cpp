#include "column_reducer.h"

#include <cmath>

namespace kurvex {
namespace {

// A column of this many points or fewer is kept whole: dropping one saves nothing.
constexpr std::size_t kKeptWhole = 4;

}  // namespace

double ColumnReducer::columnOf(const QPointF& point) const
{
    return std::floor(point.x() * pixelRatio_);
}

void ColumnReducer::start(const QPointF& point)
{
    run_.clear();
    column_.clear();
    column_.push_back(point);
    columnIndex_ = columnOf(point);
}

void ColumnReducer::extend(const QPointF& point)
{
    const double index = columnOf(point);
    if (index != columnIndex_) {
        closeColumn();
        column_.clear();
        columnIndex_ = index;
    }
    column_.push_back(point);
}

const std::vector<QPointF>& ColumnReducer::finish()
{
    closeColumn();
    column_.clear();
    return run_;
}

void ColumnReducer::closeColumn()
{
    const std::size_t count = column_.size();
    if (count <= kKeptWhole || !thin_) {
        run_.insert(run_.end(), column_.begin(), column_.end());
        return;
    }
    // The first lowest and first highest point; entry and exit stay whatever they are.
    std::size_t top = 0;
    std::size_t bottom = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (column_[i].y() < column_[top].y())
            top = i;
        if (column_[i].y() > column_[bottom].y())
            bottom = i;
    }
    const std::size_t first = top < bottom ? top : bottom;
    const std::size_t second = top < bottom ? bottom : top;
    run_.push_back(column_.front());
    if (first != 0 && first != count - 1)
        run_.push_back(column_[first]);
    if (second != first && second != 0 && second != count - 1)
        run_.push_back(column_[second]);
    run_.push_back(column_.back());
}

}  // namespace kurvex
