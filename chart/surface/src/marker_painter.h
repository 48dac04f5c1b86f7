#pragma once
// Paints filled-shape primitives. A shape of one look and size is rendered once into an
// image and then stamped wherever it appears: drawing each ellipse anew costs about forty
// times as much. A stamp that a later one covers exactly is not drawn at all.

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRectF>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <kurvex/primitives.h>

namespace kurvex {

class MarkerPainter {
public:
    // `dropCovered` false draws every shape, to compare pictures.
    explicit MarkerPainter(bool dropCovered = true) : dropCovered_(dropCovered) {}

    // `bounds`: the area worth drawing, in pixels.
    void paint(QPainter& painter, const std::vector<FilledShape>& shapes, const QPalette& palette,
               const QRectF& bounds);

private:
    // Everything but the position that changes a stamp's pixels.
    struct Look {
        QRgb color = 0;
        std::int16_t fillStyle = 0;
        std::int16_t shape = 0;
        float width = 0;   // twips
        float height = 0;  // twips
        qreal pixelRatio = 1;
        bool operator==(const Look&) const = default;
    };
    struct LookHash {
        std::size_t operator()(const Look& look) const;
    };
    // Positions enter only as their offset within a pixel, 0 to 4 quarters each way, so
    // that a stamp sits where its shape is.
    static constexpr int kOffsets = 5;
    using Stamps = std::array<QImage, kOffsets * kOffsets>;

    // One shape to draw: a stamp at a whole pixel, or, when too large for one, its box.
    struct Placement {
        Look look;
        QRectF box;
        QPoint origin;
        int quarterX = 0;
        int quarterY = 0;
        bool stamped = false;
        std::size_t stampHash() const;
        bool sameStamp(const Placement& other) const;
    };

    bool place(const FilledShape& shape, const QPalette& palette, const QRectF& bounds,
               qreal pixelRatio, Placement& out) const;
    void markCovered();
    Stamps& stampsFor(const Look& look);
    const QImage& stamp(const Look& look, int quarterX, int quarterY, const QRectF& box);

    bool dropCovered_;
    std::unordered_map<Look, Stamps, LookHash> looks_;
    qsizetype stampBytes_ = 0;
    Look lastLook_;
    Stamps* last_ = nullptr;
    // Kept between paints to spare the allocations.
    std::vector<Placement> placements_;
    std::vector<char> covered_;  // placements_[i] is covered exactly by a later one
    std::vector<int> slots_;     // open-addressing table of placement indices
};

}  // namespace kurvex
