#include "marker_painter.h"

#include <cmath>
#include <functional>

#include "kurvex/ole_color.h"
#include "marker_shape.h"

namespace kurvex {
namespace {

// Larger shapes are drawn directly: their images would cost more memory than they save.
constexpr qreal kLargestStamp = 128; // pixels
// A chart with a different look on every marker must not grow the cache without end.
constexpr std::size_t kMostStamps = 512;

std::uint8_t quarters(qreal fraction)
{
    return static_cast<std::uint8_t>(std::lround(fraction * 4));
}

template <typename T>
void mix(std::size_t& seed, const T& value)
{
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

} // namespace

std::size_t MarkerPainter::KeyHash::operator()(const Key& key) const
{
    std::size_t seed = 0;
    mix(seed, key.color);
    mix(seed, key.fillStyle);
    mix(seed, key.shape);
    mix(seed, key.width);
    mix(seed, key.height);
    mix(seed, key.quarterX);
    mix(seed, key.quarterY);
    mix(seed, key.pixelRatio);
    return seed;
}

void MarkerPainter::paint(QPainter& painter, const FilledShape& shape, const QPalette& palette,
                          const QRectF& bounds)
{
    if (!shape.visible || shape.width <= 0 || shape.height <= 0)
        return;
    const QRectF box(shape.left / kTwipsPerPixel, shape.top / kTwipsPerPixel,
                     shape.width / kTwipsPerPixel, shape.height / kTwipsPerPixel);
    if (!box.intersects(bounds))
        return;
    const QColor color = colorFromOle(shape.fillColor, palette);
    if (box.width() > kLargestStamp || box.height() > kLargestStamp) {
        drawShape(painter, box, color, shape.fillStyle, shape.shape);
        return;
    }
    const QPointF origin(std::floor(box.left()), std::floor(box.top()));
    const Key key{color.rgb(), shape.fillStyle, shape.shape, shape.width, shape.height,
                  quarters(box.left() - origin.x()), quarters(box.top() - origin.y()),
                  painter.device()->devicePixelRatio()};
    painter.drawImage(origin, stamp(key, box));
}

const QImage& MarkerPainter::stamp(const Key& key, const QRectF& box)
{
    if (last_ != nullptr && key == lastKey_)
        return *last_;
    auto found = stamps_.find(key);
    if (found == stamps_.end()) {
        if (stamps_.size() >= kMostStamps)
            stamps_.clear();
        const QRectF placed(key.quarterX / 4.0, key.quarterY / 4.0, box.width(), box.height());
        const qreal ratio = key.pixelRatio;
        QImage image(static_cast<int>(std::ceil(placed.right() * ratio)),
                     static_cast<int>(std::ceil(placed.bottom() * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter stampPainter(&image);
        stampPainter.setRenderHint(QPainter::Antialiasing);
        drawShape(stampPainter, placed, QColor::fromRgb(key.color), key.fillStyle, key.shape);
        stampPainter.end();
        found = stamps_.emplace(key, std::move(image)).first;
    }
    lastKey_ = key;
    last_ = &found->second;
    return *last_;
}

} // namespace kurvex
