#include <titrava/windows/caption_fit.h>

#include <titrava/windows/painted_controls.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

namespace titrava {

namespace {

constexpr int kTall = 1 << 16;  // height enough for any wrapped caption
constexpr const char* kDesignFont = "titravaDesignFont";
// Smaller than this a caption is no longer readable at school; it is cut instead.
constexpr double kSmallestShare = 0.6;

CaptionRoom labelRoom(const QLabel* label, const QFont& font)
{
    if (label->text().isEmpty())
        return {};
    const QFontMetrics metrics(font);
    const int margin = label->margin();
    const QSize room = label->contentsRect().adjusted(margin, margin, -margin, -margin).size();
    if (!label->wordWrap())
        return {room, metrics.size(0, label->text())};
    const QRect wrapped = metrics.boundingRect(
        QRect(0, 0, room.width(), kTall), Qt::TextWordWrap | label->alignment(), label->text());
    return {room, wrapped.size()};
}

CaptionRoom buttonRoom(const CaptionButton* button, const QFont& font)
{
    if (button->text().isEmpty())
        return {};
    const QSize room = CaptionButton::captionArea(button->rect()).size();
    const QRect wrapped = QFontMetrics(font).boundingRect(
        QRect(0, 0, room.width(), kTall), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
        button->text());
    return {room, wrapped.size()};
}

CaptionRoom checkBoxRoom(const QCheckBox* check, const QFont& font)
{
    if (check->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(check);
    option.rect = check->rect();
    option.text = check->text();
    option.fontMetrics = QFontMetrics(font);
    const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    return {room.size(), option.fontMetrics.size(Qt::TextShowMnemonic, check->text())};
}

CaptionRoom frameRoom(const QGroupBox* frame, const QFont& font)
{
    if (frame->title().isEmpty())
        return {};
    return {CaptionFrame::captionRoom(frame->size()),
            CaptionFrame::captionSize(QFontMetrics(font), frame->title())};
}

}  // namespace

CaptionRoom captionRoom(const QWidget* widget, const QFont& font)
{
    if (widget->isHidden())
        return {};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelRoom(label, font);
    if (const auto* button = qobject_cast<const CaptionButton*>(widget))
        return buttonRoom(button, font);
    if (const auto* check = qobject_cast<const QCheckBox*>(widget))
        return checkBoxRoom(check, font);
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frameRoom(frame, font);
    return {};
}

QFont fittingFont(const QFont& design, double smallestPoints,
                  const std::function<bool(const QFont&)>& fits)
{
    if (fits(design))
        return design;
    QFont font = design;
    // The width of the condensed faces installed (DejaVu Sans Condensed): a narrower stretch
    // would be drawn squeezed.
    font.setStretch(QFont::SemiCondensed);
    for (double points = design.pointSizeF(); points > smallestPoints; points -= 0.25) {
        font.setPointSizeF(points);
        if (fits(font))
            return font;
    }
    font.setPointSizeF(smallestPoints);
    return font;
}

namespace {

// A frame's smaller font would pass on to the controls inside it: each control's design font
// is kept before any is changed.
QFont designFont(QWidget* widget)
{
    const QVariant saved = widget->property(kDesignFont);
    if (saved.isValid())
        return saved.value<QFont>();
    widget->setProperty(kDesignFont, widget->font());
    return widget->font();
}

}  // namespace

void fitCaption(QWidget* widget)
{
    const QFont design = designFont(widget);
    const CaptionRoom asDesigned = captionRoom(widget, design);
    if (asDesigned.room.isEmpty() && asDesigned.taken.isEmpty())
        return;
    widget->setFont(
        fittingFont(design, design.pointSizeF() * kSmallestShare, [widget](const QFont& font) {
            const CaptionRoom r = captionRoom(widget, font);
            return r.taken.width() <= r.room.width() && r.taken.height() <= r.room.height();
        }));
}

void fitCaptions(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets)
        designFont(widget);
    for (QWidget* widget : widgets)
        fitCaption(widget);
}

}  // namespace titrava
