#include <logic/classic/chart_columns.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace titrava {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSlack = 1e-9;
// Divisions of the smallest spacing tried in search of a common one.
constexpr int kMostDivisions = 16;

struct Node {
    double x = 0;
    double y = 0;
    std::ptrdiff_t sample = -1;  // -1 where a line was cut at an end of the axis
};

bool inside(double x)
{
    return x >= -kSlack && x <= 1 + kSlack;
}

// The samples within the axis, left to right, with a node where a line crosses an end.
std::vector<Node> nodesOf(std::span<const SeriesSample> samples, bool lines)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::isfinite(samples[i].x))
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return samples[a].x < samples[b].x; });
    std::vector<Node> nodes;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const SeriesSample& s = samples[order[k]];
        if (k > 0 && lines) {
            const SeriesSample& p = samples[order[k - 1]];
            for (const double end : {0.0, 1.0}) {
                if (p.x < end - kSlack && s.x > end + kSlack && std::isfinite(p.y) &&
                    std::isfinite(s.y))
                    nodes.push_back({end, p.y + (end - p.x) / (s.x - p.x) * (s.y - p.y)});
            }
        }
        if (inside(s.x))
            nodes.push_back(
                {std::clamp(s.x, 0.0, 1.0), s.y, static_cast<std::ptrdiff_t>(order[k])});
    }
    return nodes;
}

// A spacing on whose whole multiples every node lies, with no more than kFineColumns
// columns; 0 when there is none.
double commonSpacing(const std::vector<Node>& nodes)
{
    const double first = nodes.front().x;
    const double span = nodes.back().x - first;
    double smallest = span;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const double d = nodes[i].x - nodes[i - 1].x;
        if (d > span * kSlack)
            smallest = std::min(smallest, d);
    }
    for (int q = 1; q <= kMostDivisions; ++q) {
        const double step = smallest / q;
        if (span / step + 1 > static_cast<double>(kFineColumns) + 0.5)
            return 0;
        const bool fits = std::all_of(nodes.begin(), nodes.end(), [&](const Node& n) {
            const double r = (n.x - first) / step;
            return std::fabs(r - std::round(r)) <= 1e-6;
        });
        if (fits)
            return step;
    }
    return 0;
}

// Columns of room at either end for a margin, with columns `step` (a fraction) apart.
std::size_t endColumns(double step, double width, double margin, std::size_t columns)
{
    if (margin <= 0 || width <= 0)
        return 0;
    const double pixels = step * width;
    const double wanted = std::ceil(margin / pixels - kSlack);
    const double most = static_cast<double>((kMostColumns - columns) / 2);
    return static_cast<std::size_t>(std::clamp(wanted, 0.0, most));
}

// The columns the nodes stand on: `inner` from the first node's to the last's, `step` apart
// (as fractions of the x axis), and `pad` more at either end for the markers.
struct Grid {
    double first = 0;  // the first node's x
    double span = 0;   // from the first node's x to the last's
    double step = 0;
    std::size_t inner = 1;
    std::size_t pad = 1;
    bool exact = true;  // each node stands on a column of its own exactly

    std::size_t total() const { return inner + 2 * pad; }
    // Where x stands among the columns from the first node's (0) to the last's (inner - 1).
    double place(double x) const { return span <= kSlack ? 0.0 : (x - first) / step; }
    std::size_t columnOf(double x) const
    {
        const double r = std::round(place(x));
        return pad + static_cast<std::size_t>(std::clamp(r, 0.0, static_cast<double>(inner - 1)));
    }
};

Grid gridOf(const std::vector<Node>& nodes, double width, double margin)
{
    Grid g;
    g.first = nodes.front().x;
    g.span = nodes.back().x - g.first;
    if (g.span <= kSlack) {
        // One place: a column on either side of it, a margin (or a pixel) away.
        g.step = width > 0 ? std::max(margin, 1.0) / width : 0.01;
        return g;
    }
    g.step = commonSpacing(nodes);
    g.exact = g.step > 0;
    if (g.exact) {
        g.inner = static_cast<std::size_t>(std::llround(g.span / g.step)) + 1;
    } else {
        g.inner = kFineColumns;
        g.step = g.span / static_cast<double>(g.inner - 1);
    }
    g.pad = endColumns(g.step, width, margin, g.inner);
    return g;
}

// Each column between two values takes the line's height there.
void drawLines(const std::vector<Node>& nodes, const Grid& g, std::vector<double>& y)
{
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Node& a = nodes[i - 1];
        const Node& b = nodes[i];
        if (!std::isfinite(a.y) || !std::isfinite(b.y) || b.x <= a.x)
            continue;
        const double from = std::max(std::ceil(g.place(a.x) - kSlack), 0.0);
        const double to =
            std::min(std::floor(g.place(b.x) + kSlack), static_cast<double>(g.inner - 1));
        for (double k = from; k <= to; ++k) {
            const double x = g.first + k * g.step;
            y[g.pad + static_cast<std::size_t>(k)] = a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
        }
    }
}

}  // namespace

SeriesColumns layOutColumns(std::span<const SeriesSample> samples, bool lines, double width,
                            double margin)
{
    SeriesColumns out;
    const std::vector<Node> nodes = nodesOf(samples, lines);
    if (nodes.empty())
        return out;
    const Grid g = gridOf(nodes, width, margin);
    const std::size_t total = g.total();
    out.left = g.first - static_cast<double>(g.pad) * g.step;
    out.right = out.left + static_cast<double>(total - 1) * g.step;
    out.y.assign(total, kNaN);
    out.sample.assign(total, -1);
    if (lines)
        drawLines(nodes, g, out.y);
    // On exact columns a sample keeps its own value; on the fine grid a column the line
    // crosses keeps the line's, at most half a column away from the sample's.
    for (const Node& n : nodes) {
        if (!std::isfinite(n.y))
            continue;
        const std::size_t c = g.columnOf(n.x);
        if (g.exact || std::isnan(out.y[c]))
            out.y[c] = n.y;
        out.sample[c] = n.sample;
    }
    // A missing value sharing its column with another still leaves its gap.
    for (const Node& n : nodes) {
        if (std::isfinite(n.y))
            continue;
        const std::size_t c = g.columnOf(n.x);
        out.y[c] = kNaN;
        out.sample[c] = -1;
    }
    for (double& y : out.y)
        if (std::isfinite(y))
            y = std::clamp(y, -kFarthestY, 1 + kFarthestY);
    out.joined.assign(total - 1, false);
    if (lines)
        for (std::size_t j = 0; j + 1 < total; ++j)
            out.joined[j] = std::isfinite(out.y[j]) && std::isfinite(out.y[j + 1]);
    return out;
}

}  // namespace titrava
