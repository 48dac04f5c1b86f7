#include <titrava/windows/plot_picture.h>

#include <titrava/windows/hosted_chart.h>

#include <QBuffer>
#include <QFileInfo>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace titrava {
namespace {

// Between two areas, as between the plot areas on the window.
constexpr int kGap = 7;

QByteArray pngBytes(const std::vector<QWidget*>& areas)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    plotAreasImage(areas).save(&buffer, "PNG");
    return bytes;
}

QByteArray svgBytes(const std::vector<QWidget*>& areas)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSize size = plotAreasSize(areas);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Titrava plot"));
    // The widgets' own resolution, so that a font of 9 points is as large as on the screen.
    svg.setResolution(areas.empty() ? 96 : areas.front()->logicalDpiY());
    QPainter painter(&svg);
    paintPlotAreas(painter, areas);
    painter.end();
    return bytes;
}

// The area and its children from the bottom up; a chart draws itself onto the painter's
// device, so that an SVG or a printed page gets its lines as vectors.
void paintArea(QPainter& painter, QWidget& area)
{
    area.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QObject* child : area.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isHidden())
            continue;
        auto* container = qobject_cast<ChartContainer*>(widget);
        if (container != nullptr && container->chart() != nullptr)
            container->chart()->draw(painter, QRectF(container->geometry()));
        else
            widget->render(&painter, widget->pos(), QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

}  // namespace

QSize plotAreasSize(const std::vector<QWidget*>& areas)
{
    QSize size(0, 0);
    for (const QWidget* area : areas) {
        size.rwidth() += area->width() + (size.width() > 0 ? kGap : 0);
        size.rheight() = std::max(size.height(), area->height());
    }
    return size;
}

void paintPlotAreas(QPainter& painter, const std::vector<QWidget*>& areas)
{
    int x = 0;
    for (QWidget* area : areas) {
        painter.save();
        painter.translate(x, 0);
        paintArea(painter, *area);
        painter.restore();
        x += area->width() + kGap;
    }
}

QImage plotAreasImage(const std::vector<QWidget*>& areas, qreal scale)
{
    const QSize size = plotAreasSize(areas);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintPlotAreas(painter, areas);
    return image;
}

// Through the SVG picture: widgets rendered straight onto a printer arrive as one bitmap.
void printPlotAreas(QPrinter& printer, const std::vector<QWidget*>& areas)
{
    QSvgRenderer picture(svgBytes(areas));
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = plotAreasSize(areas);
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    picture.render(&painter, QRectF(0, 0, size.width() * scale, size.height() * scale));
}

std::optional<QByteArray> plotAreasFile(const std::vector<QWidget*>& areas, const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return pngBytes(areas);
    if (suffix == QLatin1String("svg"))
        return svgBytes(areas);
    return std::nullopt;
}

}  // namespace titrava
