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

void MarkerPainter::paint(QPainter& painter, const std::vector<FilledShape>& shapes,
                          const QPalette& palette, const QRectF& bounds)
{
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    for (const FilledShape& shape : shapes)
        paintOne(painter, shape, palette, bounds, pixelRatio);
}

void MarkerPainter::paintOne(QPainter& painter, const FilledShape& shape, const QPalette& palette,
                             const QRectF& bounds, qreal pixelRatio)
{
    if (!shape.visible || shape.width <= 0 || shape.height <= 0)
        return;
    const QRectF box(shape.left / kTwipsPerPixel, shape.top / kTwipsPerPixel,
                     shape.width / kTwipsPerPixel, shape.height / kTwipsPerPixel);
    if (box.right() < bounds.left() || box.left() > bounds.right() || box.bottom() < bounds.top() ||
        box.top() > bounds.bottom())
        return;
    const QRgb rgb = rgbFromOle(shape.fillColor, palette);
    if (box.width() > kLargestStamp || box.height() > kLargestStamp) {
        drawShape(painter, box, QColor::fromRgb(rgb), shape.fillStyle, shape.shape);
        return;
    }
    const QPointF origin(std::floor(box.left()), std::floor(box.top()));
    const Look look{rgb, shape.fillStyle, shape.shape, shape.width, shape.height, pixelRatio};
    painter.drawImage(origin, stamp(look, quarters(box.left() - origin.x()),
                                    quarters(box.top() - origin.y()), box));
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
