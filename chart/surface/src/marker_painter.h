#pragma once
// Paints filled-shape primitives. A shape of one look and size is rendered once into an
// image and then stamped wherever it appears: drawing each ellipse anew costs about forty
// times as much.

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "kurvex/primitives.h"

namespace kurvex {

class MarkerPainter {
public:
    // `bounds`: the area worth drawing, in pixels.
    void paint(QPainter& painter, const FilledShape& shape, const QPalette& palette,
               const QRectF& bounds);

    std::size_t cachedStamps() const { return stamps_.size(); }

private:
    // Everything that changes the stamp's pixels. Positions enter only as their offset
    // within a pixel, in quarters, so that stamps sit where the shapes are.
    struct Key {
        QRgb color = 0;
        std::int16_t fillStyle = 0;
        std::int16_t shape = 0;
        float width = 0;  // twips
        float height = 0; // twips
        std::uint8_t quarterX = 0;
        std::uint8_t quarterY = 0;
        qreal pixelRatio = 1;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    const QImage& stamp(const Key& key, const QRectF& box);

    std::unordered_map<Key, QImage, KeyHash> stamps_;
    Key lastKey_;
    const QImage* last_ = nullptr;
};

} // namespace kurvex
