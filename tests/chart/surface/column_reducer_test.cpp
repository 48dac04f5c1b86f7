// What thinning keeps of a joined run: each column's entry, lowest and highest points and
// exit, in their order; columns of four points or fewer whole.
#include "column_reducer.h"

#include <gtest/gtest.h>

#include <vector>

namespace kurvex {
namespace {

std::vector<QPointF> reduce(const std::vector<QPointF>& run, double pixelRatio = 1)
{
    ColumnReducer reducer(pixelRatio);
    reducer.start(run.front());
    for (std::size_t i = 1; i < run.size(); ++i)
        reducer.extend(run[i]);
    return reducer.finish();
}

TEST(ColumnReducer, KeepsEntryExtremesAndExitInTheirOrder)
{
    const struct {
        const char* name;
        std::vector<QPointF> run;
        std::vector<QPointF> kept;
    } cases[] = {
        {"one segment", {{0.5, 1}, {3.5, 2}}, {{0.5, 1}, {3.5, 2}}},
        {"four in a column stay whole",
         {{0.1, 5}, {0.2, 6}, {0.3, 5.5}, {0.4, 7}},
         {{0.1, 5}, {0.2, 6}, {0.3, 5.5}, {0.4, 7}}},
        {"highest (smallest y) before lowest",
         {{0.1, 5}, {0.2, 1}, {0.3, 4}, {0.4, 9}, {0.5, 3}, {0.6, 6}},
         {{0.1, 5}, {0.2, 1}, {0.4, 9}, {0.6, 6}}},
        {"lowest before highest",
         {{0.1, 5}, {0.2, 9}, {0.3, 4}, {0.4, 1}, {0.5, 3}, {0.6, 6}},
         {{0.1, 5}, {0.2, 9}, {0.4, 1}, {0.6, 6}}},
        {"extremes at entry and exit",
         {{0.1, 0}, {0.2, 3}, {0.3, 2}, {0.4, 4}, {0.5, 3}, {0.6, 9}},
         {{0.1, 0}, {0.6, 9}}},
        {"the segment across a column edge stays",
         {{0.1, 5}, {0.2, 1}, {0.3, 4}, {0.4, 9}, {0.5, 6}, {1.2, 7}, {1.3, 8}},
         {{0.1, 5}, {0.2, 1}, {0.4, 9}, {0.5, 6}, {1.2, 7}, {1.3, 8}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reduce(c.run), c.kept) << c.name;
}

TEST(ColumnReducer, DenseJaggedRunCostsItsColumns)
{
    std::vector<QPointF> run;
    for (int i = 0; i < 32767; ++i)
        run.emplace_back(400.0 * i / 32767, i % 2 != 0 ? 66 : 133);
    const std::vector<QPointF> kept = reduce(run);
    EXPECT_LE(kept.size(), 4u * 400);
    EXPECT_EQ(kept.front(), run.front());
    EXPECT_EQ(kept.back(), run.back());
}

TEST(ColumnReducer, ColumnsAreDevicePixels)
{
    // Five points within one pixel but across two device pixels of a 2x screen.
    const std::vector<QPointF> run = {{0.1, 5}, {0.2, 1}, {0.3, 4}, {0.6, 9}, {0.7, 6}, {0.8, 2}};
    EXPECT_EQ(reduce(run, 1).size(), 4u);
    EXPECT_EQ(reduce(run, 2), run);
}

}  // namespace
}  // namespace kurvex
