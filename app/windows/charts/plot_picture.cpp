#include <windows/charts/plot_picture.h>

#include <logic/files/atomic_file.h>
#include <logic/text/translate.h>
#include <windows/charts/hosted_chart.h>
#include <windows/common/export_folder.h>
#include <windows/common/extras.h>
#include <windows/common/list_scroller.h>
#include <windows/common/program_title.h>
#include <windows/common/services.h>
#include <windows/common/text_bridge.h>

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPicture>

#include <algorithm>

namespace titrava {
namespace {

// Between two areas, as between the plot areas on the window.
constexpr int kGap = 7;

QFont titleFont(const std::vector<QWidget*>& areas)
{
    QFont font = areas.empty() ? QFont() : areas.front()->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    return font;
}

int areasWidth(const std::vector<QWidget*>& areas)
{
    int width = 0;
    for (const QWidget* area : areas)
        width += area->width() + (width > 0 ? kGap : 0);
    return width;
}

constexpr int kTitleFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The title wraps within the areas' width, with half a line of room beneath it.
int titleHeight(const std::vector<QWidget*>& areas, const QString& title)
{
    if (title.isEmpty())
        return 0;
    const QFontMetrics metrics(titleFont(areas));
    const QRect room(0, 0, std::max(areasWidth(areas) - 2 * kGap, 1), 1 << 16);
    return metrics.boundingRect(room, kTitleFlags, title).height() + metrics.lineSpacing() / 2;
}

std::vector<const ListScroller*> scrollersOf(const QWidget& area)
{
    const auto found = area.findChildren<ListScroller*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

// How much taller the area is in a picture, where its lists are whole.
int extraHeight(const QWidget& area)
{
    int extra = 0;
    for (const ListScroller* scroller : scrollersOf(area))
        extra = std::max(extra, scroller->hiddenHeight());
    return extra;
}

void paintTitle(QPainter& painter, const std::vector<QWidget*>& areas, const QString& title,
                int width)
{
    const QRect band(0, 0, width, titleHeight(areas, title));
    const QWidget* first = areas.empty() ? nullptr : areas.front();
    if (first != nullptr) {
        painter.fillRect(band, first->palette().brush(first->backgroundRole()));
        painter.setPen(first->palette().color(first->foregroundRole()));
    }
    painter.setFont(titleFont(areas));
    painter.drawText(band.adjusted(kGap, 0, -kGap, 0), kTitleFlags, title);
}

QByteArray pngBytes(const std::vector<QWidget*>& areas, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    plotAreasImage(areas, title).save(&buffer, "PNG");
    return bytes;
}

std::optional<QByteArray> svgBytes(const std::vector<QWidget*>& areas, const QString& title)
{
    const Extras* module = extras();
    if (module == nullptr)
        return std::nullopt;
    // The widgets' own resolution, so that a font of 9 points is as large as on the screen.
    const SvgPage page{plotAreasSize(areas, title),
                       areas.empty() ? 96 : areas.front()->logicalDpiY(),
                       QCoreApplication::translate("PlotPicture", "Titrava plot")};
    return module->svg(page, [&](QPainter& painter) { paintPlotAreas(painter, areas, title); });
}

// The area and its children from the bottom up; a chart draws itself onto the painter's
// device, so that an SVG or a printed page gets its lines as vectors. A scrolling list is
// drawn whole from its first line, without its scroll bar, and what lies beneath its room
// moves down by as much as the list is longer.
void paintArea(QPainter& painter, QWidget& area)
{
    const std::vector<const ListScroller*> scrollers = scrollersOf(area);
    const int extra = extraHeight(area);
    int roomBottom = 0;
    for (const ListScroller* scroller : scrollers)
        roomBottom = std::max(roomBottom, scroller->room().bottom() + 1);
    if (extra > 0)
        painter.fillRect(QRect(0, area.height(), area.width(), extra),
                         area.palette().brush(area.backgroundRole()));
    area.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QObject* child : area.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isHidden())
            continue;
        const auto owner =
            std::find_if(scrollers.begin(), scrollers.end(),
                         [widget](const ListScroller* s) { return s->isOwnPart(widget); });
        if (owner != scrollers.end()) {
            if ((*owner)->room() == widget->geometry())
                (*owner)->list()->render(&painter, widget->pos(), QRegion(), QWidget::DrawChildren);
            continue;
        }
        auto* container = qobject_cast<ChartContainer*>(widget);
        QPoint at = widget->pos();
        if (extra > 0 && at.y() >= roomBottom)
            at.ry() += extra;
        if (container != nullptr && container->chart() != nullptr)
            container->chart()->draw(painter, QRectF(QRect(at, container->size())));
        else
            widget->render(&painter, at, QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

QAction* exportAction(QWidget* owner, const char* name, const QKeySequence& keys,
                      Qt::ShortcutContext context, const std::function<void()>& handler)
{
    auto* action = new QAction(owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(context);
    QObject::connect(action, &QAction::triggered, owner, handler);
    owner->addAction(action);
    return action;
}

}  // namespace

ExportActions addExportActions(QWidget* owner, Qt::ShortcutContext context,
                               const ExportHandlers& handlers)
{
    return {exportAction(owner, "CopyImage", QKeySequence::Copy, context, handlers.copyImage),
            exportAction(owner, "SaveImage", {}, context, handlers.saveImage),
            exportAction(owner, "SaveData", QKeySequence::Save, context, handlers.saveData),
            exportAction(owner, "PrintPlot", QKeySequence::Print, context, handlers.print)};
}

QSize plotAreasSize(const std::vector<QWidget*>& areas, const QString& title)
{
    QSize size(areasWidth(areas), 0);
    for (const QWidget* area : areas)
        size.rheight() = std::max(size.height(), area->height() + extraHeight(*area));
    size.rheight() += titleHeight(areas, title);
    return size;
}

void paintPlotAreas(QPainter& painter, const std::vector<QWidget*>& areas, const QString& title)
{
    painter.save();
    if (!title.isEmpty()) {
        paintTitle(painter, areas, title, areasWidth(areas));
        painter.translate(0, titleHeight(areas, title));
    }
    int x = 0;
    for (QWidget* area : areas) {
        painter.save();
        painter.translate(x, 0);
        paintArea(painter, *area);
        painter.restore();
        x += area->width() + kGap;
    }
    painter.restore();
}

QImage plotAreasImage(const std::vector<QWidget*>& areas, const QString& title, qreal scale)
{
    const QSize size = plotAreasSize(areas, title);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintPlotAreas(painter, areas, title);
    return image;
}

// Recorded first: widgets rendered straight onto a printer arrive as bitmaps, and an SVG
// picture played onto it turns every letter into a path; a recorded picture keeps lines as
// lines and text as text in its fonts.
QString printPlotAreas(QPrinter& printer, const std::vector<QWidget*>& areas, const QString& title)
{
    const Extras* module = extras();
    if (module == nullptr)
        return {};  // extras() told why
    QPicture picture;
    {
        QPainter recorder(&picture);
        paintPlotAreas(recorder, areas, title);
    }
    const PrintedPdf pdf = module->printPicture(printer, picture, plotAreasSize(areas, title),
                                                areas.empty() ? 96 : areas.front()->logicalDpiY());
    if (pdf.file.isEmpty())
        return {};
    // A PDF comes back as bytes and is written as every other file is, so that a full disk or
    // a link is handled.
    const Result<void> written =
        writeFileAtomically(QFile::encodeName(pdf.file).toStdString(), pdf.bytes.toStdString());
    return written ? QString() : qtText(written.failure().message);
}

std::optional<QByteArray> plotAreasBytes(const std::vector<QWidget*>& areas, ImageKind kind,
                                         const QString& title)
{
    if (kind == ImageKind::Svg)
        return svgBytes(areas, title);
    return pngBytes(areas, title);
}

std::optional<ImageKind> imageKindOfName(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ImageKind::Png;
    if (suffix == QLatin1String("svg"))
        return ImageKind::Svg;
    return std::nullopt;
}

Result<std::string> imageFileBytes(const std::string& file, const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return fail(fillText(translate("CommandLine", "%1 was not written"), {file}));
    return bytes->toStdString();
}

std::string writeImageFile(const std::string& file, const std::optional<QByteArray>& bytes)
{
    const Result<std::string> image = imageFileBytes(file, bytes);
    if (!image)
        return image.failure().message;
    const Result<void> written = writeFileAtomically(file, *image);
    return written ? std::string() : written.failure().message;
}

std::optional<ImageFile> chooseImageFile(SaveFileChooser* chooser, MessageBoxes& messages,
                                         QWidget* parent, const QString& name)
{
    const QString png = QCoreApplication::translate("PlotPicture", "PNG image (*.png)");
    const QString svg = QCoreApplication::translate("PlotPicture", "SVG image (*.svg)");
    QString filter = png;
    QString file = chooseExportFile(chooser, parent,
                                    QCoreApplication::translate("PlotPicture", "Save image as"),
                                    name + QStringLiteral(".png"), {png, svg}, &filter);
    if (file.isEmpty())
        return std::nullopt;
    file = withSuffix(file, filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    // A name typed with its suffix says the kind, whichever filter was chosen.
    const std::optional<ImageKind> kind = imageKindOfName(file);
    if (!kind) {
        messages.show(parent, programTitle(),
                      QCoreApplication::translate("PlotPicture",
                                                  "%1: images are saved as .png or .svg files.")
                          .arg(QDir::toNativeSeparators(file)));
        return std::nullopt;
    }
    return ImageFile{file, *kind};
}

QString writePicture(const QString& file,
                     const std::function<std::optional<QByteArray>(ImageKind)>& picture)
{
    const std::optional<ImageKind> kind = imageKindOfName(file);
    if (!kind)
        return QCoreApplication::translate("PlotPicture",
                                           "%1: images are written as .png or .svg files")
            .arg(file);
    const std::string problem =
        writeImageFile(QFile::encodeName(file).toStdString(), picture(*kind));
    return problem.empty() ? QString() : refusalText(problem);
}

}  // namespace titrava
