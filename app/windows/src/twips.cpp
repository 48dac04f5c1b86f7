#include <titrava/windows/twips.h>

#include <kurvex/ole_color.h>

#include <QApplication>

namespace titrava {

QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(px(x), px(y), px(width), px(height));
}

void placeTwips(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(twipsRect(x, y, width, height));
}

// System colours come from the application's palette as it is now, so that a window built
// under a dark desktop theme is dark where its design names system colours.
QColor oleColor(std::uint32_t value)
{
    return kurvex::colorFromOle(value, QApplication::palette());
}

}  // namespace titrava
