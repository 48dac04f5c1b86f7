#include "marker_painter.h"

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

int quarters(qreal fraction)
{
    return static_cast<int>(std::lround(fraction * 4));
}

std::size_t mix(std::size_t seed, std::uint64_t value)
{
    return (seed ^ value) * 0x9E3779B97F4A7C15ull;
}

}  // namespace

std::size_t MarkerPainter::LookHash::operator()(const Look& look) const
{
    std::size_t seed = look.color;
    seed = mix(seed, static_cast<std::uint16_t>(look.fillStyle) |
                         std::uint64_t(static_cast<std::uint16_t>(look.shape)) << 16);
    seed = mix(seed, std::bit_cast<std::uint32_t>(look.width) |
                         std::uint64_t(std::bit_cast<std::uint32_t>(look.height)) << 32);
    seed = mix(seed, std::bit_cast<std::uint64_t>(look.pixelRatio));
    return seed ^ (seed >> 29);
}

std::size_t MarkerPainter::Placement::stampHash() const
{
    const std::size_t seed = mix(LookHash()(look), static_cast<std::uint32_t>(origin.x()));
    return mix(seed, static_cast<std::uint32_t>(origin.y()) |
                         std::uint64_t(quarterX * kOffsets + quarterY) << 32);
}

bool MarkerPainter::Placement::sameStamp(const Placement& other) const
{
    return stamped && other.stamped && origin == other.origin && quarterX == other.quarterX &&
           quarterY == other.quarterY && look == other.look;
}

void MarkerPainter::paint(QPainter& painter, const std::vector<FilledShape>& shapes,
                          const QPalette& palette, const QRectF& bounds)
{
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    placements_.clear();
    Placement placement;
    for (const FilledShape& shape : shapes) {
        if (place(shape, palette, bounds, pixelRatio, placement))
            placements_.push_back(placement);
    }
    markCovered();
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        const Placement& p = placements_[i];
        if (covered_[i])
            continue;
        if (p.stamped)
            painter.drawImage(p.origin, stamp(p.look, p.quarterX, p.quarterY, p.box));
        else
            drawShape(painter, p.box, QColor::fromRgb(p.look.color), p.look.fillStyle,
                      p.look.shape);
    }
}

bool MarkerPainter::place(const FilledShape& shape, const QPalette& palette, const QRectF& bounds,
                          qreal pixelRatio, Placement& out) const
{
    if (!shape.visible || shape.width <= 0 || shape.height <= 0)
        return false;
    const QRectF box(shape.left / kTwipsPerPixel, shape.top / kTwipsPerPixel,
                     shape.width / kTwipsPerPixel, shape.height / kTwipsPerPixel);
    if (box.right() < bounds.left() || box.left() > bounds.right() || box.bottom() < bounds.top() ||
        box.top() > bounds.bottom())
        return false;
    out.look = {rgbFromOle(shape.fillColor, palette),
                shape.fillStyle,
                shape.shape,
                shape.width,
                shape.height,
                pixelRatio};
    out.box = box;
    out.stamped = box.width() <= kLargestStamp && box.height() <= kLargestStamp;
    if (out.stamped) {
        const QPointF origin(std::floor(box.left()), std::floor(box.top()));
        out.origin = origin.toPoint();
        out.quarterX = quarters(box.left() - origin.x());
        out.quarterY = quarters(box.top() - origin.y());
    }
    return true;
}

// Walks the placements from the last: one whose stamp a later placement repeats at the
// same pixel would be painted over by identical pixels.
void MarkerPainter::markCovered()
{
    const std::size_t count = placements_.size();
    covered_.assign(count, 0);
    if (!dropCovered_)
        return;
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    slots_.assign(size, -1);
    for (std::size_t i = count; i-- > 0;) {
        const Placement& p = placements_[i];
        if (!p.stamped)
            continue;
        std::size_t slot = p.stampHash() & (size - 1);
        for (; slots_[slot] >= 0; slot = (slot + 1) & (size - 1)) {
            if (placements_[static_cast<std::size_t>(slots_[slot])].sameStamp(p)) {
                covered_[i] = 1;
                break;
            }
        }
        if (!covered_[i])
            slots_[slot] = static_cast<int>(i);
    }
}

MarkerPainter::Stamps& MarkerPainter::stampsFor(const Look& look)
{
    if (last_ != nullptr && look == lastLook_)
        return *last_;
    auto found = looks_.find(look);
    if (found == looks_.end()) {
        if (stampBytes_ > kStampBudget) {
            looks_.clear();
            stampBytes_ = 0;
        }
        found = looks_.try_emplace(look).first;
    }
    lastLook_ = look;
    last_ = &found->second;
    return *last_;
}

const QImage& MarkerPainter::stamp(const Look& look, int quarterX, int quarterY, const QRectF& box)
{
    QImage& image = stampsFor(look)[static_cast<std::size_t>(quarterX * kOffsets + quarterY)];
    if (!image.isNull())
        return image;
    const QRectF placed(quarterX / 4.0, quarterY / 4.0, box.width(), box.height());
    image = QImage(static_cast<int>(std::ceil(placed.right() * look.pixelRatio)),
                   static_cast<int>(std::ceil(placed.bottom() * look.pixelRatio)),
                   QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawShape(painter, placed, QColor::fromRgb(look.color), look.fillStyle, look.shape);
    painter.end();
    stampBytes_ += image.sizeInBytes();
    return image;
}

}  // namespace kurvex
