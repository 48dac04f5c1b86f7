#pragma once
// Controls drawn the way the designs expect: button captions that wrap onto several
// lines, and frames whose caption sits on their top edge.

#include <QGroupBox>
#include <QPushButton>

namespace titrava {

class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace titrava
