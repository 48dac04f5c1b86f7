#include <windows/common/controls.h>

#include <windows/common/painted_controls.h>
#include <windows/common/twips.h>

#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace titrava {

namespace {

void place(QWidget* widget, Box box)
{
    if (box.width == 0)
        moveTwips(widget, box.x, box.y);
    else
        placeTwips(widget, box.x, box.y, box.width, box.height);
}

}  // namespace

namespace {

// The designs name three font families that few machines here have. Each stands for an
// installed family of the same metrics, found once, at the first font use. Controls name the
// installed family itself: design families that share a twin then share its font engines, and
// the font database never looks for a family that is not there, which is slow.
QHash<QString, QString> findInstalledTwins()
{
    const struct {
        const char* family;
        std::initializer_list<const char*> twins;
    } designs[] = {
        {"MS Sans Serif", {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"}},
    };
    // The plain list, without the foundry that Qt appends to some names ("Nimbus Sans [urw]"):
    // asking for each family by name would resolve aliases, which is slow.
    QStringList installed;
    for (const QString& listed : QFontDatabase::families())
        installed.append(listed.section(QStringLiteral(" ["), 0, 0));
    const auto has = [&installed](const char* family) {
        return installed.contains(QString::fromLatin1(family), Qt::CaseInsensitive);
    };
    QHash<QString, QString> twins;
    for (const auto& design : designs) {
        if (has(design.family))
            continue;
        for (const char* twin : design.twins) {
            if (has(twin)) {
                twins.insert(QString::fromLatin1(design.family), QString::fromLatin1(twin));
                break;
            }
        }
    }
    // "MS Sans Serif" may stand for "Arial", which itself stands for another family.
    for (QString& twin : twins)
        twin = twins.value(twin, twin);
    return twins;
}

}  // namespace

QString installedFamily(const QString& family)
{
    static const QHash<QString, QString> twins = findInstalledTwins();
    return twins.value(family, family);
}

void setControlFont(QWidget* widget, const QString& family, double points, bool bold)
{
    QFont font(installedFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    setDesignFont(widget, font);
}

void setDefaultFont(QWidget* widget)
{
    // The designs were drawn for an 8.25 pt sans serif.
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
