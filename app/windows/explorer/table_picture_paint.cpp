// The coloured periodic table painted: on screen, into a PNG, onto a printed page.
#include <windows/explorer/table_picture.h>

#include <QLinearGradient>
#include <cmath>

namespace titrava {
namespace {

QLinearGradient gradientOver(const QRectF& rect, Palette palette)
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    for (int i = 0; i < kGradientStops; ++i) {
        const double at = static_cast<double>(i) / (kGradientStops - 1);
        gradient.setColorAt(at, qtColour(paletteColour(palette, at)));
    }
    return gradient;
}

void hatch(QPainter& painter, const QRectF& rect, const QColor& fill)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // Crisp lines: smoothed, they would blur into a third grey.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(hatchColour(fill), kHatchSpacing / 3));
    // Lines rising to the right, kHatchSpacing apart across them, as the SVG's pattern draws.
    const qreal step = kHatchSpacing * std::sqrt(2.0);
    for (qreal x = rect.left() - rect.height(); x < rect.right(); x += step)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    painter.restore();
}

void paintRect(QPainter& painter, const PictureRect& shape, Palette palette)
{
    painter.setPen(Qt::NoPen);
    if (shape.gradient)
        painter.setBrush(gradientOver(shape.rect, palette));
    else
        painter.setBrush(shape.fill);
    painter.drawRect(shape.rect);
    if (shape.hatch)
        hatch(painter, shape.rect, shape.fill);
    if (shape.stroke.isValid() && shape.strokeWidth > 0) {
        // Inside the rectangle, so that neighbouring cells keep their own edges.
        const qreal half = shape.strokeWidth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(shape.rect.adjusted(half, half, -half, -half));
    }
}

void paintText(QPainter& painter, const PictureText& text)
{
    painter.setFont(text.font);
    painter.setPen(text.colour);
    qreal x = text.baseline.x();
    if (text.anchor != TextAnchor::Start)
        x -= text.anchor == TextAnchor::Middle ? text.width / 2 : text.width;
    painter.drawStaticText(QPointF(x, text.baseline.y() - text.ascent), text.shaped);
}

}  // namespace

QColor hatchColour(const QColor& fill)
{
    const bool darkText = textColourOn({static_cast<std::uint8_t>(fill.red()),
                                        static_cast<std::uint8_t>(fill.green()),
                                        static_cast<std::uint8_t>(fill.blue())}) == kBlack;
    const QColor away = darkText ? Qt::white : Qt::black;
    return QColor::fromRgbF(away.redF() * 0.7 + fill.redF() * 0.3,
                            away.greenF() * 0.7 + fill.greenF() * 0.3,
                            away.blueF() * 0.7 + fill.blueF() * 0.3);
}

void paintGroup(QPainter& painter, const PictureGroup& group, Palette palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PictureRect& shape : group.rects)
        paintRect(painter, shape, palette);
    for (const PictureText& text : group.texts)
        paintText(painter, text);
    painter.restore();
}

void paintPicture(QPainter& painter, const TablePicture& picture)
{
    painter.fillRect(QRectF(QPointF(0, 0), picture.size), picture.background);
    for (const PictureGroup& cell : picture.cells)
        paintGroup(painter, cell, picture.palette);
    paintGroup(painter, picture.legend, picture.palette);
}

QImage pictureImage(const TablePicture& picture, qreal scale)
{
    QImage image((picture.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(picture.background);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPicture(painter, picture);
    return image;
}

}  // namespace titrava
