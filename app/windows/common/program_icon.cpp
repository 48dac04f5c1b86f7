#include <windows/common/program_icon.h>

#include <windows/common/twips.h>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace titrava {

namespace {

QPixmap flask(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    QPainterPath glass;
    glass.moveTo(12, 3);
    glass.lineTo(20, 3);
    glass.lineTo(20, 12);
    glass.lineTo(28, 28);
    glass.lineTo(4, 28);
    glass.lineTo(12, 12);
    glass.closeSubpath();
    QPainterPath liquid;
    liquid.moveTo(8.5, 19);
    liquid.lineTo(23.5, 19);
    liquid.lineTo(28, 28);
    liquid.lineTo(4, 28);
    liquid.closeSubpath();
    painter.fillPath(glass, QColor(235, 245, 245));
    painter.fillPath(liquid, oleColor(rgb(0, 128, 128)));
    painter.setPen(QPen(oleColor(rgb(0, 64, 64)), 1.6));
    painter.drawPath(glass);
    return pixmap;
}

}  // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(flask(size));
    return icon;
}

}  // namespace titrava
