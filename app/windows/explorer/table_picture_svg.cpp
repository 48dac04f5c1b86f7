// The coloured periodic table as SVG: each element a group named by its symbol and tagged with
// what it is coloured by, so that the file can be read back as data as well as seen.
#include <windows/explorer/table_picture.h>

#include <QBuffer>
#include <QFontInfo>
#include <QXmlStreamWriter>
#include <map>

namespace titrava {
namespace {

QString number(qreal value)
{
    return QString::number(value, 'f', 2);
}

class SvgWriter {
public:
    SvgWriter(QIODevice* device, const TablePicture& picture) : xml_(device), picture_(picture) {}

    void write()
    {
        xml_.setAutoFormatting(true);
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("svg"));
        xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        const QSizeF size = picture_.size;
        xml_.writeAttribute(QStringLiteral("width"), number(size.width()));
        xml_.writeAttribute(QStringLiteral("height"), number(size.height()));
        xml_.writeAttribute(
            QStringLiteral("viewBox"),
            QStringLiteral("0 0 %1 %2").arg(number(size.width()), number(size.height())));
        xml_.writeTextElement(QStringLiteral("title"), picture_.title);
        writeDefinitions();
        xml_.writeStartElement(QStringLiteral("rect"));
        xml_.writeAttribute(QStringLiteral("width"), number(size.width()));
        xml_.writeAttribute(QStringLiteral("height"), number(size.height()));
        xml_.writeAttribute(QStringLiteral("fill"), picture_.background.name());
        xml_.writeEndElement();
        for (const PictureGroup& cell : picture_.cells)
            writeGroup(cell);
        writeGroup(picture_.legend);
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    // A hatch pattern for each fill that takes the no-value style, and the palette's gradient.
    void writeDefinitions()
    {
        xml_.writeStartElement(QStringLiteral("defs"));
        for (const PictureGroup* group : groups())
            for (const PictureRect& shape : group->rects)
                if (shape.hatch && !hatches_.count(shape.fill.name()))
                    writeHatch(shape.fill);
        xml_.writeStartElement(QStringLiteral("linearGradient"));
        xml_.writeAttribute(QStringLiteral("id"), QStringLiteral("palette"));
        for (int i = 0; i < kGradientStops; ++i) {
            const double at = static_cast<double>(i) / (kGradientStops - 1);
            xml_.writeEmptyElement(QStringLiteral("stop"));
            xml_.writeAttribute(QStringLiteral("offset"), number(at));
            xml_.writeAttribute(QStringLiteral("stop-color"),
                                qtColour(paletteColour(picture_.palette, at)).name());
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void writeHatch(const QColor& fill)
    {
        const QString id = QStringLiteral("no-value-%1").arg(fill.name().mid(1));
        hatches_[fill.name()] = id;
        const QString spacing = number(kHatchSpacing);
        xml_.writeStartElement(QStringLiteral("pattern"));
        xml_.writeAttribute(QStringLiteral("id"), id);
        xml_.writeAttribute(QStringLiteral("patternUnits"), QStringLiteral("userSpaceOnUse"));
        xml_.writeAttribute(QStringLiteral("width"), spacing);
        xml_.writeAttribute(QStringLiteral("height"), spacing);
        xml_.writeAttribute(QStringLiteral("patternTransform"), QStringLiteral("rotate(45)"));
        xml_.writeEmptyElement(QStringLiteral("rect"));
        xml_.writeAttribute(QStringLiteral("width"), spacing);
        xml_.writeAttribute(QStringLiteral("height"), spacing);
        xml_.writeAttribute(QStringLiteral("fill"), fill.name());
        xml_.writeEmptyElement(QStringLiteral("line"));
        const QString middle = number(kHatchSpacing / 2);
        xml_.writeAttribute(QStringLiteral("x1"), middle);
        xml_.writeAttribute(QStringLiteral("y1"), QStringLiteral("0"));
        xml_.writeAttribute(QStringLiteral("x2"), middle);
        xml_.writeAttribute(QStringLiteral("y2"), spacing);
        xml_.writeAttribute(QStringLiteral("stroke"), hatchColour(fill).name());
        xml_.writeAttribute(QStringLiteral("stroke-width"), number(kHatchSpacing / 3));
        xml_.writeEndElement();
    }

    std::vector<const PictureGroup*> groups() const
    {
        std::vector<const PictureGroup*> all;
        for (const PictureGroup& cell : picture_.cells)
            all.push_back(&cell);
        all.push_back(&picture_.legend);
        return all;
    }

    void writeGroup(const PictureGroup& group)
    {
        xml_.writeStartElement(QStringLiteral("g"));
        xml_.writeAttribute(QStringLiteral("id"), group.id);
        if (group.dataValue)
            xml_.writeAttribute(QStringLiteral("data-value"), *group.dataValue);
        for (const PictureRect& shape : group.rects)
            writeRect(shape);
        for (const PictureText& text : group.texts)
            writeText(text);
        xml_.writeEndElement();
    }

    void writeRect(const PictureRect& shape)
    {
        // A stroke lies inside the rectangle, as painted on screen.
        const qreal half = shape.stroke.isValid() ? shape.strokeWidth / 2 : 0;
        const QRectF r = shape.rect.adjusted(half, half, -half, -half);
        xml_.writeEmptyElement(QStringLiteral("rect"));
        xml_.writeAttribute(QStringLiteral("x"), number(r.x()));
        xml_.writeAttribute(QStringLiteral("y"), number(r.y()));
        xml_.writeAttribute(QStringLiteral("width"), number(r.width()));
        xml_.writeAttribute(QStringLiteral("height"), number(r.height()));
        QString fill = shape.fill.name();
        if (shape.gradient)
            fill = QStringLiteral("url(#palette)");
        else if (shape.hatch)
            fill = QStringLiteral("url(#%1)").arg(hatches_.at(shape.fill.name()));
        xml_.writeAttribute(QStringLiteral("fill"), fill);
        if (shape.stroke.isValid() && shape.strokeWidth > 0) {
            xml_.writeAttribute(QStringLiteral("stroke"), shape.stroke.name());
            xml_.writeAttribute(QStringLiteral("stroke-width"), number(shape.strokeWidth));
        }
    }

    void writeText(const PictureText& text)
    {
        xml_.writeStartElement(QStringLiteral("text"));
        xml_.writeAttribute(QStringLiteral("x"), number(text.baseline.x()));
        xml_.writeAttribute(QStringLiteral("y"), number(text.baseline.y()));
        xml_.writeAttribute(QStringLiteral("font-family"),
                            QStringLiteral("%1, sans-serif").arg(QFontInfo(text.font).family()));
        xml_.writeAttribute(QStringLiteral("font-size"), QString::number(text.font.pixelSize()));
        if (text.font.bold())
            xml_.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
        if (text.anchor != TextAnchor::Start)
            xml_.writeAttribute(QStringLiteral("text-anchor"), text.anchor == TextAnchor::Middle
                                                                   ? QStringLiteral("middle")
                                                                   : QStringLiteral("end"));
        xml_.writeAttribute(QStringLiteral("fill"), text.colour.name());
        xml_.writeCharacters(text.text);
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    const TablePicture& picture_;
    std::map<QString, QString> hatches_;  // fill's name to its pattern's id
};

}  // namespace

QByteArray pictureSvg(const TablePicture& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SvgWriter(&buffer, picture).write();
    return bytes;
}

}  // namespace titrava
