#include <windows/common/caption_fit.h>

#include <windows/common/caption_fit_cache.h>
#include <windows/common/painted_controls.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace titrava {

namespace {

constexpr int kTall = 1 << 16;  // height enough for any wrapped caption
constexpr const char* kDesignFont = "titravaDesignFont";
constexpr const char* kInherited = "titravaFontInherited";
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

namespace {

constexpr double kStep = 0.25;  // points

// The width of the condensed face against the normal one.
constexpr double kCondensedWidth = static_cast<int>(QFont::SemiCondensed) / 100.0;

// The share of its size at which a caption that takes `r.taken`, its width multiplied by
// `widthShare`, would fill `r.room`: text grows with the point size.
double shareThatFits(const CaptionRoom& r, double widthShare)
{
    const auto share = [](double room, double taken) { return taken <= 0 ? 1.0 : room / taken; };
    return std::min(share(r.room.width(), r.taken.width() * widthShare),
                    share(r.room.height(), r.taken.height()));
}

}  // namespace

QFont fittingFont(const QFont& design, double smallestPoints,
                  const std::function<CaptionRoom(const QFont&)>& measure)
{
    const CaptionRoom asDesigned = measure(design);
    if (asDesigned.fits())
        return design;
    QFont font = design;
    // The width of the condensed faces installed (DejaVu Sans Condensed): a narrower stretch
    // would be drawn squeezed.
    font.setStretch(QFont::SemiCondensed);
    // A caption on one line too high for its box needs a smaller size whatever its face: its
    // condensed width is estimated rather than measured.
    const bool tooHigh = asDesigned.taken.height() > asDesigned.room.height() &&
                         asDesigned.taken.height() <= QFontMetrics(design).height();
    CaptionRoom measured = asDesigned;
    double widthShare = kCondensedWidth;
    if (!tooHigh) {
        measured = measure(font);
        if (measured.fits())
            return font;
        widthShare = 1.0;
    }
    const double designPoints = design.pointSizeF();
    double points = std::floor(designPoints * shareThatFits(measured, widthShare) / kStep) * kStep;
    points = std::min(points, designPoints - kStep);
    // Hinting rounds small sizes up now and then: a quarter point less until it fits.
    for (; points > smallestPoints; points -= kStep) {
        font.setPointSizeF(points);
        if (measure(font).fits())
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
    widget->setProperty(kInherited, !widget->testAttribute(Qt::WA_SetFont));
    widget->setProperty(kDesignFont, widget->font());
    return widget->font();
}

// Everything that a caption's fit depends on, or nothing for a control without a caption.
QString captionKey(const QWidget* widget, const QFont& design)
{
    if (widget->isHidden())
        return {};
    QString text;
    QString layout;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        const QSize room = label->contentsRect().size();
        layout = QStringLiteral("label %1 %2 %3 %4x%5")
                     .arg(int(label->wordWrap()))
                     .arg(int(label->alignment()))
                     .arg(label->margin())
                     .arg(room.width())
                     .arg(room.height());
    } else if (const auto* button = qobject_cast<const CaptionButton*>(widget)) {
        text = button->text();
        layout = QStringLiteral("button");
    } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        text = check->text();
        layout = QStringLiteral("check");
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        text = frame->title();
        layout = QStringLiteral("frame");
    }
    if (text.isEmpty())
        return {};
    return QStringLiteral("%1 %2x%3 %4\n%5")
        .arg(layout)
        .arg(widget->width())
        .arg(widget->height())
        .arg(design.key(), text);
}

// What fitting found, this run and those before it.
CaptionFitCache& fitted()
{
    static CaptionFitCache fits(CaptionFitCache::standardFile(),
                                CaptionFitCache::currentFingerprint());
    return fits;
}

// Fits the control unless its fit is known; true when it was measured.
bool fitOne(QWidget* widget)
{
    const QFont design = designFont(widget);
    const QString key = captionKey(widget, design);
    if (key.isEmpty())
        return false;
    if (const std::optional<QFont> known = fitted().find(key, design)) {
        widget->setFont(*known);
        return false;
    }
    const QFont font =
        fittingFont(design, design.pointSizeF() * kSmallestShare,
                    [widget](const QFont& font) { return captionRoom(widget, font); });
    fitted().insert(key, font);
    widget->setFont(font);
    return true;
}

}  // namespace

void fitCaption(QWidget* widget)
{
    if (fitOne(widget))
        fitted().save();
}

void unfitCaptions(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QVariant design = widget->property(kDesignFont);
        if (!design.isValid() || widget->window() != root->window())
            continue;
        // A font it had from its parent comes from its parent again.
        widget->setFont(widget->property(kInherited).toBool() ? QFont() : design.value<QFont>());
        widget->setProperty(kDesignFont, QVariant());
        widget->setProperty(kInherited, QVariant());
    }
}

void fitCaptions(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets)
        designFont(widget);
    bool learnt = false;
    for (QWidget* widget : widgets) {
        if (widget->isVisibleTo(root))
            learnt = fitOne(widget) || learnt;
    }
    if (learnt)
        fitted().save();
}

}  // namespace titrava
