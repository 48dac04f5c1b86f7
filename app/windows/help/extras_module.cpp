// The module's side of extras.h: everything here may use Qt Help, Qt Print Support and Qt Svg.
#include <windows/common/extras.h>
#include <windows/help/help_window.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>

namespace titrava {
namespace {

// As large as the page allows.
void playOnPage(QPainter& painter, const QRectF& page, const QPicture& picture, QSize size)
{
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
}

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

    PrintedPdf printPicture(QPrinter& printer, const QPicture& picture, QSize size,
                            int dpi) const override
    {
        // The fonts' points are played back at the printer's resolution: the picture's own,
        // so that text keeps its size beside the lines.
        printer.setResolution(dpi);
        PrintedPdf pdf;
        if (printer.outputFormat() == QPrinter::PdfFormat)
            pdf.file = printer.outputFileName();
        if (pdf.file.isEmpty()) {
            QPainter painter(&printer);
            playOnPage(painter, printer.pageLayout().paintRectPixels(dpi), picture, size);
            return pdf;
        }
        {  // the page is complete once the painter and the writer have ended
            QBuffer buffer(&pdf.bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPdfVersion(printer.pdfVersion());
            writer.setTitle(printer.docName());
            writer.setCreator(printer.creator());
            writer.setPageLayout(printer.pageLayout());
            writer.setResolution(dpi);
            QPainter painter(&writer);
            playOnPage(painter, writer.pageLayout().paintRectPixels(dpi), picture, size);
        }
        return pdf;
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
