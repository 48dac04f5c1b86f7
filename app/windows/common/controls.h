#pragma once
// Builders for the controls of the window layouts: every position and size in twips,
// every colour an OLE colour, so that a layout reads like its design table.

#include <windows/common/object_name.h>

#include <QString>
#include <Qt>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace titrava {

// x, y, width and height in twips; a zero width sizes the control to its text.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The font every control has unless its layout names another.
void setDefaultFont(QWidget* widget);
// `family` as the design names it; the font is in the installed family that stands for it, at
// the zoom of the widget's window.
void setControlFont(QWidget* widget, const QString& family, double points, bool bold = false);
// The installed family that stands for a design family: the family itself when installed.
QString installedFamily(const QString& family);

void setForeColor(QWidget* widget, std::uint32_t oleColour);
// Makes the widget opaque in the given colour.
void setBackColor(QWidget* widget, std::uint32_t oleColour);

QLabel* addLabel(QWidget* parent, const QString& caption, Box box,
                 Qt::Alignment alignment = Qt::AlignLeft);
// A small label raised above the base line of its neighbour, such as the -1 of g mol-1.
QLabel* addExponent(QWidget* parent, const QString& caption, int x, int y);
QPushButton* addButton(QWidget* parent, const QString& caption, Box box);
QLineEdit* addTextBox(QWidget* parent, Box box, const QString& toolTip);
QGroupBox* addFrame(QWidget* parent, const QString& caption, Box box);
QCheckBox* addCheckBox(QWidget* parent, const QString& caption, Box box, bool checked);

}  // namespace titrava
