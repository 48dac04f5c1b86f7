#include <titrava/windows/twips.h>

#include <QApplication>
#include <QPalette>

namespace titrava {

QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(px(x), px(y), px(width), px(height));
}

void placeTwips(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(twipsRect(x, y, width, height));
}

namespace {

// The system colour indices that have a matching palette role.
QColor systemColor(std::uint32_t index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 0x05:
        return palette.color(QPalette::Base);  // window background
    case 0x08:
        return palette.color(QPalette::Text);  // window text
    case 0x0D:
        return palette.color(QPalette::Highlight);
    case 0x0E:
        return palette.color(QPalette::HighlightedText);
    case 0x0F:
        return palette.color(QPalette::Button);  // button face
    case 0x10:
        return palette.color(QPalette::Dark);  // button shadow
    case 0x12:
        return palette.color(QPalette::ButtonText);
    case 0x14:
        return palette.color(QPalette::Light);  // button highlight
    case 0x17:
        return palette.color(QPalette::ToolTipText);
    case 0x18:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor oleColor(std::uint32_t value)
{
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace titrava
