#include "controls.h"

#include "painted_controls.h"
#include "twips.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace titrava {

namespace {

void place(QWidget* widget, Box box)
{
    if (box.width == 0) {
        widget->adjustSize();
        widget->move(px(box.x), px(box.y));
    } else {
        placeTwips(widget, box.x, box.y, box.width, box.height);
    }
}

}  // namespace

void setControlFont(QWidget* widget, const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
}

void setDefaultFont(QWidget* widget)
{
    // The designs were drawn for an 8.25 pt sans serif; its metric twin keeps captions in place.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    setControlFont(widget, QStringLiteral("MS Sans Serif"), 8.25);
}

void setForeColor(QWidget* widget, std::uint32_t oleColour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, oleColor(oleColour));
    palette.setColor(QPalette::Text, oleColor(oleColour));
    widget->setPalette(palette);
}

void setBackColor(QWidget* widget, std::uint32_t oleColour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, oleColor(oleColour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* addLabel(QWidget* parent, const QString& caption, Box box, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    place(label, box);
    return label;
}

QLabel* addExponent(QWidget* parent, const QString& caption, int x, int y)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    setControlFont(label, QStringLiteral("Arial"), 8.25);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(label, Box{x, y, 0, 0});
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& caption, Box box)
{
    auto* button = new CaptionButton(caption, parent);
    button->setAutoDefault(false);
    place(button, box);
    return button;
}

QLineEdit* addTextBox(QWidget* parent, Box box, const QString& toolTip)
{
    auto* text = new QLineEdit(parent);
    text->setToolTip(toolTip);
    place(text, box);
    return text;
}

QGroupBox* addFrame(QWidget* parent, const QString& caption, Box box)
{
    auto* frame = new CaptionFrame(caption, parent);
    place(frame, box);
    return frame;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& caption, Box box, bool checked)
{
    auto* check = new QCheckBox(caption, parent);
    check->setChecked(checked);
    place(check, box);
    return check;
}

}  // namespace titrava
