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
};

// The caption's room and need in `widget` with `font`; empty when the widget shows no caption
// of its own (text fields, hidden or blank controls).
CaptionRoom captionRoom(const QWidget* widget, const QFont& font);

// The first of the design font, its condensed face, and that face a quarter point smaller
// at a time, with which `fits` holds; the smallest tried when none does.
QFont fittingFont(const QFont& design, double smallestPoints,
                  const std::function<bool(const QFont&)>& fits);

// Gives the control the first font, starting from its design font, whose caption fits.
void fitCaption(QWidget* widget);
// fitCaption for the widget and every control on it.
void fitCaptions(QWidget* root);

}  // namespace titrava
