#include "marker_painter.h"

#include <QPaintEngine>

#include <algorithm>
#include <bit>
#include <cmath>

#include "marker_shape.h"
#include <kurvex/ole_color.h>

namespace kurvex {
namespace {

// Larger shapes are drawn directly: their images would cost more memory than they save.
constexpr qreal kLargestStamp = 128;  // pixels
// A chart with a different look on every marker must not grow the cache without end.
constexpr qsizetype kStampBudget = 16 * 1024 * 1024;  // bytes
constexpr std::size_t kMostLooks = 1 << 15;           // as many as a chart has markers

// `fraction` of a pixel in whole quarters, half a quarter rounding up.
int quarters(qreal fraction)
{
    return static_cast<int>(fraction * 4 + 0.5);
}

// Every bit of the result depends on every bit of `z`.
std::uint64_t spread(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// An open-addressing table for `count` entries: a power of two, at most half full.
std::size_t slotsFor(std::size_t count)
{
    return std::bit_ceil(std::max<std::size_t>(16, 2 * count));
}

// Of a stamp at a pixel, to be read from its top bits: cheap enough for every placement.
std::uint64_t hashOf(std::uint32_t stamp, QPoint origin)
{
    return (stamp * 0x9E3779B97F4A7C15ull ^
            static_cast<std::uint32_t>(origin.x()) * 0xC2B2AE3D27D4EB4Full) +
           static_cast<std::uint32_t>(origin.y()) * 0x165667B19E3779F9ull;
}

QRectF boxOf(const FilledShape& shape)
{
    return {shape.left / kTwipsPerPixel, shape.top / kTwipsPerPixel, shape.width / kTwipsPerPixel,
            shape.height / kTwipsPerPixel};
}

}  // namespace

// To be read from its top bits: looked up for every marker whose look differs from the last.
std::uint64_t MarkerPainter::Look::hash() const
{
    const std::uint64_t style = std::uint64_t{color} << 32 |
                                std::uint64_t{static_cast<std::uint16_t>(fillStyle)} << 16 |
                                static_cast<std::uint16_t>(shape);
    const std::uint64_t size = std::uint64_t{std::bit_cast<std::uint32_t>(width)} << 32 |
                               std::bit_cast<std::uint32_t>(height);
    return (style * 0x9E3779B97F4A7C15ull ^ size * 0xC2B2AE3D27D4EB4Full) +
           std::bit_cast<std::uint64_t>(pixelRatio) * 0x165667B19E3779F9ull;
}

void MarkerPainter::paint(QPainter& painter, const std::vector<FilledShape>& shapes,
                          const QPalette& palette, const QRectF& bounds)
{
    if (stampBytes_ > kStampBudget || looks_.size() > kMostLooks)
        forgetStamps();
    placements_.clear();
    placements_.reserve(shapes.size());
    if (dropCovered_) {
        // Eight buckets a placement: of n placements that repeat nothing, about n / 16 are
        // compared in vain.
        const auto buckets = std::bit_ceil(std::max<std::size_t>(32, 8 * shapes.size()));
        bucketShift_ = 64 - std::countr_zero(buckets);
        seen_.assign(buckets / 32, 0);
    }

    // Stamps are pixels of the device's own resolution: a device that keeps vectors (SVG, a
    // printer) or a scaling painter gets every shape drawn as it is.
    const bool stamping = painter.paintEngine() != nullptr &&
                          painter.paintEngine()->type() == QPaintEngine::Raster &&
                          painter.combinedTransform().type() <= QTransform::TxTranslate;
    // Markers mostly come in runs of one look: only a new look is looked up.
    Look look;
    look.pixelRatio = painter.device()->devicePixelRatio();
    std::uint32_t lookIndex = kDirect;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const FilledShape& shape = shapes[i];
        if (!shape.visible || shape.width <= 0 || shape.height <= 0)
            continue;
        const QRectF box = boxOf(shape);
        if (box.right() < bounds.left() || box.left() > bounds.right() ||
            box.bottom() < bounds.top() || box.top() > bounds.bottom())
            continue;
        const auto index = static_cast<std::uint32_t>(i);
        if (!stamping || box.width() > kLargestStamp || box.height() > kLargestStamp) {
            place(kDirect, {}, index);
            continue;
        }
        const Look next{rgbFromOle(shape.fillColor, palette),
                        shape.fillStyle,
                        shape.shape,
                        shape.width,
                        shape.height,
                        look.pixelRatio};
        if (lookIndex == kDirect || !(next == look)) {
            look = next;
            lookIndex = lookFor(look);
        }
        const QPointF origin(std::floor(box.left()), std::floor(box.top()));
        const std::uint32_t stamp = stampFor(lookIndex, quarters(box.left() - origin.x()),
                                             quarters(box.top() - origin.y()));
        place(stamp, origin.toPoint(), index);
    }
    if (dropCovered_)
        markCovered();

    for (const Placement& p : placements_) {
        if (p.stamp == kCovered)
            continue;
        if (p.stamp != kDirect) {
            Stamp& stamp = stamps_[p.stamp];
            painter.drawImage(p.origin, stamp.rendered ? stamp.image : render(stamp));
        } else {
            const FilledShape& shape = shapes[p.shape];
            drawShape(painter, boxOf(shape), QColor::fromRgb(rgbFromOle(shape.fillColor, palette)),
                      shape.fillStyle, shape.shape);
        }
    }
}

void MarkerPainter::forgetStamps()
{
    looks_.clear();
    lookIndex_.clear();
    stamps_.clear();
    stampBytes_ = 0;
}

// The position of `look` among the looks, added if new.
std::uint32_t MarkerPainter::lookFor(const Look& look)
{
    if (lookIndex_.size() < 2 * (looks_.size() + 1)) {
        lookIndex_.assign(slotsFor(looks_.size() + 1), 0);
        lookShift_ = 64 - std::countr_zero(lookIndex_.size());
        for (std::size_t i = 0; i < looks_.size(); ++i) {
            std::size_t slot = looks_[i].look.hash() >> lookShift_;
            while (lookIndex_[slot] != 0)
                slot = (slot + 1) & (lookIndex_.size() - 1);
            lookIndex_[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }
    const std::size_t mask = lookIndex_.size() - 1;
    std::size_t slot = look.hash() >> lookShift_;
    for (; lookIndex_[slot] != 0; slot = (slot + 1) & mask) {
        if (looks_[lookIndex_[slot] - 1].look == look)
            return lookIndex_[slot] - 1;
    }
    looks_.push_back({look, {}});
    lookIndex_[slot] = static_cast<std::uint32_t>(looks_.size());
    return static_cast<std::uint32_t>(looks_.size() - 1);
}

std::uint32_t MarkerPainter::stampFor(std::uint32_t look, int quarterX, int quarterY)
{
    std::uint32_t& known =
        looks_[look].stamps[static_cast<std::size_t>(quarterX * kOffsets + quarterY)];
    if (known == 0) {
        stamps_.push_back({look, quarterX, quarterY, false, QImage()});
        known = static_cast<std::uint32_t>(stamps_.size());
    }
    return known - 1;
}

void MarkerPainter::place(std::uint32_t stamp, QPoint origin, std::uint32_t shape)
{
    if (!dropCovered_ || stamp == kDirect) {
        placements_.push_back({origin, stamp, shape, 0});
        return;
    }
    const auto bucket = static_cast<std::uint32_t>(hashOf(stamp, origin) >> bucketShift_);
    placements_.push_back({origin, stamp, shape, bucket});
    see(bucket);
}

// Marks `bucket` seen, or seen twice if it was seen before.
void MarkerPainter::see(std::uint32_t bucket)
{
    std::uint64_t& word = seen_[bucket / 32];
    const std::uint64_t once = std::uint64_t{1} << (2 * (bucket % 32));
    word |= (word & once) != 0 ? once << 1 : once;
}

// A placement whose stamp a later one repeats at the same pixel would be painted over by
// identical pixels. Only placements whose bucket was seen twice can be such a pair.
void MarkerPainter::markCovered()
{
    candidates_.clear();
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        const Placement& p = placements_[i];
        if (p.stamp != kDirect && (seen_[p.bucket / 32] >> (2 * (p.bucket % 32) + 1)) & 1)
            candidates_.push_back(static_cast<std::uint32_t>(i));
    }
    later_.assign(slotsFor(candidates_.size()), StampAt{});
    const std::size_t mask = later_.size() - 1;
    for (std::size_t k = candidates_.size(); k-- > 0;) {
        Placement& p = placements_[candidates_[k]];
        std::size_t slot = spread(hashOf(p.stamp, p.origin)) & mask;
        for (; later_[slot].stamp != kDirect; slot = (slot + 1) & mask) {
            if (later_[slot].stamp == p.stamp && later_[slot].origin == p.origin)
                break;
        }
        if (later_[slot].stamp != kDirect)
            p.stamp = kCovered;
        else
            later_[slot] = {p.origin, p.stamp};
    }
}

const QImage& MarkerPainter::render(Stamp& stamp)
{
    const Look& look = looks_[stamp.look].look;
    const QRectF placed(stamp.quarterX / 4.0, stamp.quarterY / 4.0, look.width / kTwipsPerPixel,
                        look.height / kTwipsPerPixel);
    const bool kept = stampBytes_ <= kStampBudget;
    QImage& image = kept ? stamp.image : overBudget_;
    image = QImage(static_cast<int>(std::ceil(placed.right() * look.pixelRatio)),
                   static_cast<int>(std::ceil(placed.bottom() * look.pixelRatio)),
                   QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShape(painter, placed, QColor::fromRgb(look.color), look.fillStyle, look.shape);
    painter.end();
    if (kept) {
        stamp.rendered = true;
        stampBytes_ += image.sizeInBytes();
    }
    return image;
}

}  // namespace kurvex
