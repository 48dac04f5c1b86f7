#pragma once
// What plot areas show (curves, reference lines, markers, the list text and the caption) as
// pictures: painted side by side onto any paint device, so that a PNG, an SVG and a printed
// page all come from the same drawing. A list that scrolls on the screen is drawn whole, and
// the area grows for it; a title, when given, is a line above the areas.

#include <logic/files/image_kind.h>
#include <logic/numbers/result.h>

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QPrinter;

namespace titrava {

class MessageBoxes;
class SaveFileChooser;

// The actions that share a picture: objectNames "CopyImage" (Ctrl+C), "SaveImage", "SaveData"
// (Ctrl+S) and "PrintPlot" (Ctrl+P), added to `owner` with their shortcuts working in `context`,
// each doing what `handlers` gives it; the owner gives them their texts.
struct ExportActions {
    QAction* copyImage = nullptr;
    QAction* saveImage = nullptr;
    QAction* saveData = nullptr;
    QAction* print = nullptr;
};
struct ExportHandlers {
    std::function<void()> copyImage;
    std::function<void()> saveImage;
    std::function<void()> saveData;
    std::function<void()> print;
};
ExportActions addExportActions(QWidget* owner, Qt::ShortcutContext context,
                               const ExportHandlers& handlers);

// PNGs are twice the screen's resolution, so that they stay sharp on a printed worksheet.
constexpr qreal kImageScale = 2.0;

// The areas side by side, under the title, in screen pixels.
QSize plotAreasSize(const std::vector<QWidget*>& areas, const QString& title = {});

// Paints the title and the areas side by side from the painter's origin, in screen pixels; a
// scaled painter scales the picture.
void paintPlotAreas(QPainter& painter, const std::vector<QWidget*>& areas,
                    const QString& title = {});

QImage plotAreasImage(const std::vector<QWidget*>& areas, const QString& title = {},
                      qreal scale = kImageScale);

// The picture on the printer's first page, as large as the page allows; lines and text stay
// vectors. The reason when a PDF file could not be written, else empty; nothing is printed when
// the printing module cannot be loaded (extras.h tells why).
QString printPlotAreas(QPrinter& printer, const std::vector<QWidget*>& areas,
                       const QString& title = {});

// PNG or SVG bytes; no SVG when the module that writes it cannot be loaded (extras.h tells why).
std::optional<QByteArray> plotAreasBytes(const std::vector<QWidget*>& areas, ImageKind kind,
                                         const QString& title = {});

// The kind a file's suffix names (.png, .svg, in any case); nothing for another suffix.
std::optional<ImageKind> imageKindOfName(const QString& file);

struct ImageFile {
    QString file;
    ImageKind kind = ImageKind::Png;
};

// The file a picture is saved to, picked through `chooser` (the file dialog when null) as PNG or
// SVG, offered as `name`.png, with the kind its suffix names. Nothing when the user cancelled,
// or typed another suffix, which `messages` tells over `parent`.
std::optional<ImageFile> chooseImageFile(SaveFileChooser* chooser, MessageBoxes& messages,
                                         QWidget* parent, const QString& name);

// Writes what `picture` draws for the kind `file`'s suffix names, whole or not at all; the
// reason when nothing was written, else empty.
QString writePicture(const QString& file,
                     const std::function<std::optional<QByteArray>(ImageKind)>& picture);

// An image's bytes to write into `file`; no bytes (the module of pictures has told why): a
// failure that names the file.
Result<std::string> imageFileBytes(const std::string& file, const std::optional<QByteArray>& bytes);

// Writes an image's bytes to `file`, a name in its own bytes (it need not be UTF-8); the reason
// when nothing was written, else empty.
std::string writeImageFile(const std::string& file, const std::optional<QByteArray>& bytes);

}  // namespace titrava
