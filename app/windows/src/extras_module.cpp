// The module's side of extras.h: everything here may use Qt Help, Qt Print Support and Qt Svg.
#include <titrava/windows/extras.h>
#include <titrava/windows/help_window.h>

#include <QBuffer>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

namespace titrava {
namespace {

class Module final : public Extras {
public:
    ManualWindow* manualWindow(const HelpFiles& files) const override
    {
        return new HelpWindow(files);
    }

    void print(QWidget* parent, const std::function<void(QPrinter&)>& print) const override
    {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() == QDialog::Accepted)
            print(printer);
    }

    void printPicture(QPrinter& printer, const QPicture& picture, QSize size,
                      int dpi) const override
    {
        // The fonts' points are played back at the printer's resolution: the picture's own,
        // so that text keeps its size beside the lines.
        printer.setResolution(dpi);
        QPainter painter(&printer);
        const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
        const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
        painter.scale(scale, scale);
        painter.drawPicture(0, 0, picture);
    }

    QByteArray svg(const SvgPage& page, const std::function<void(QPainter&)>& paint) const override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(page.size);
        svg.setViewBox(QRect(QPoint(0, 0), page.size));
        svg.setTitle(page.title);
        svg.setResolution(page.dpi);
        QPainter painter(&svg);
        paint(painter);
        painter.end();
        return bytes;
    }
};

}  // namespace
}  // namespace titrava

extern "C" __attribute__((visibility("default"))) const titrava::Extras* titravaExtras()
{
    static const titrava::Module module;
    return &module;
}
