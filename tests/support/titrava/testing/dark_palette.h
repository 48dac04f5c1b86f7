#pragma once
// A dark desktop theme's palette, as a user's desktop would hand it to the program.

#include <QPalette>

namespace titrava::testing {

inline QPalette darkPalette()
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, QColor colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    set(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    set(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    set(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    set(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    set(QPalette::Button, QColor(0x3c, 0x3c, 0x40));
    set(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    set(QPalette::ToolTipBase, QColor(0x25, 0x25, 0x26));
    set(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xe8));
    set(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    set(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    set(QPalette::Light, QColor(0x55, 0x55, 0x5a));
    set(QPalette::Midlight, QColor(0x48, 0x48, 0x4c));
    set(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
    set(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    set(QPalette::Shadow, Qt::black);
    return palette;
}

}  // namespace titrava::testing
