#pragma once
// The zoom of the windows laid out in twips, for projectors and tired eyes: one choice for
// every such window, in steps from 100 % to 300 %, remembered between runs. Each window is
// laid out at the chosen zoom, or less where its screen cannot hold it whole.

#include <QObject>
#include <array>

class QWidget;

namespace titrava {

// The steps, in percent.
inline constexpr std::array<int, 8> kZoomSteps{100, 110, 125, 150, 175, 200, 250, 300};

class WindowZoom : public QObject {
    Q_OBJECT
public:
    // At 100 % until `restore`.
    WindowZoom() = default;

    // The zoom the user chose last time (setting "View/Zoom", in percent).
    void restore();
    int percent() const { return percent_; }
    bool canZoomIn() const { return percent_ < kZoomSteps.back(); }
    bool canZoomOut() const { return percent_ > kZoomSteps.front(); }

    // `window` is laid out again on every change of zoom; with `keys`, Ctrl++, Ctrl+- and
    // Ctrl+0 zoom while it is the active window.
    void follow(QWidget* window, bool keys = true);

public slots:
    void zoomIn();
    void zoomOut();
    void actualSize();

signals:
    void changed();

private:
    void choose(int percent);

    int percent_ = kZoomSteps.front();
};

// Lays `window` out again at the zoom now chosen, its captions fitted afresh, on its screen.
void applyZoom(QWidget* window);
// Lays a window about to be shown out smaller where it would not fit its screen after all, and
// moves it onto its screen.
void fitOnScreen(QWidget* window);

}  // namespace titrava
