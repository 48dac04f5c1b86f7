#pragma once
// Captions that fit their boxes with the fonts actually installed. The designs were drawn
// for fonts that few machines have; where the installed twin is wider, a control's caption
// takes the condensed face of its family and, if need be, a smaller size, never a larger
// box.

#include <QFont>
#include <QSize>
#include <QString>
#include <functional>

class QFontMetrics;
class QWidget;

namespace titrava {

// The room a caption has inside its control, and the room this text takes with `font`.
struct CaptionRoom {
    QSize room;
    QSize taken;

    bool fits() const { return taken.width() <= room.width() && taken.height() <= room.height(); }
};

// The caption's room and need in `widget` with `font`; empty when the widget shows no caption
// of its own (text fields, hidden or blank controls).
CaptionRoom captionRoom(const QWidget* widget, const QFont& font);

// The first of the design font and its condensed face with which the caption fits; else the
// condensed face at the largest quarter point size that fits, down to `smallestPoints` (the
// smallest when none does). Every font measured loads a font engine, so the size comes from
// one measurement, since text grows with the point size, and is confirmed by one more.
QFont fittingFont(const QFont& design, double smallestPoints,
                  const std::function<CaptionRoom(const QFont&)>& measure);

// Gives the control the first font, starting from its design font, whose caption fits. What
// it finds is remembered, for this run and the next ones (caption_fit_cache.h): the same
// caption in the same box with the same fonts is not measured again.
void fitCaption(QWidget* widget);
// fitCaption for the widget and every control on it that shows with it; a control on a
// hidden page is fitted when the page first shows (a tab strip does so).
void fitCaptions(QWidget* root);
// Every control of the window back to the font it had before fitting, for a new fit after
// the window's zoom changed.
void unfitCaptions(QWidget* root);

}  // namespace titrava
