#pragma once
// Controls drawn the way the designs expect: button captions that wrap onto several
// lines, and frames whose caption sits on their top edge. A focused button is pressed by
// Enter as well as Space, in every window.

#include <QGroupBox>
#include <QPushButton>

class QKeyEvent;

namespace titrava {

// Return or the keypad's Enter, without Shift, Ctrl or Alt.
bool isEnterKey(const QKeyEvent* event);

class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // Where the caption is drawn, wrapped, in a button of that rectangle.
    static QRect captionArea(const QRect& button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
    // The room for the caption on the top edge of a frame that size, and what it takes.
    static QSize captionRoom(const QSize& frame);
    static QSize captionSize(const QFontMetrics& metrics, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace titrava
