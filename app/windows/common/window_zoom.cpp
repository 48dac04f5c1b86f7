#include <windows/common/window_zoom.h>

#include <windows/common/caption_fit.h>
#include <windows/common/twips.h>

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace titrava {

namespace {

const QString kKey = QStringLiteral("View/Zoom");

}  // namespace

void WindowZoom::restore()
{
    const QSettings settings(QStringLiteral("titrava"), QStringLiteral("titrava"));
    bool read = false;
    const int stored = settings.value(kKey).toInt(&read);
    // A value that is no step (edited by hand) takes the nearest step below it.
    int percent = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        if (read && step <= stored)
            percent = step;
    }
    percent_ = percent;
    setChosenZoom(percent_ / 100.0);
}

void WindowZoom::follow(QWidget* window, bool keys)
{
    connect(this, &WindowZoom::changed, window, [window] { applyZoom(window); });
    if (!keys)
        return;
    const struct {
        QList<QKeySequence> keys;
        void (WindowZoom::*slot)();
    } actions[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &WindowZoom::zoomIn},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &WindowZoom::zoomOut},
        {{QKeySequence(Qt::CTRL | Qt::Key_0)}, &WindowZoom::actualSize},
    };
    for (const auto& a : actions) {
        auto* action = new QAction(window);
        action->setShortcuts(a.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, a.slot);
        window->addAction(action);
    }
}

void WindowZoom::zoomIn()
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
    if (next != kZoomSteps.end())
        choose(*next);
}

void WindowZoom::zoomOut()
{
    const auto below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
    if (below != kZoomSteps.begin())
        choose(*(below - 1));
}

void WindowZoom::actualSize()
{
    choose(kZoomSteps.front());
}

void WindowZoom::choose(int percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    setChosenZoom(percent_ / 100.0);
    QSettings settings(QStringLiteral("titrava"), QStringLiteral("titrava"));
    settings.setValue(kKey, percent_);
    emit changed();
}

namespace {

void layOutAgain(QWidget* window)
{
    unfitCaptions(window);
    placeAgain(window);
    fitCaptions(window);
    // A window sized by its layout (the main window) takes its new size now, not later.
    if (QLayout* layout = window->layout())
        layout->activate();
}

}  // namespace

void fitOnScreen(QWidget* window)
{
    // The zoom was decided from the design's size; what it adds (a menu bar, a tab row grown
    // for its captions) is known once it is laid out.
    for (int pass = 0; pass < 3 && shrinkToScreen(window); ++pass)
        layOutAgain(window);
    keepOnScreen(window);
}

void applyZoom(QWidget* window)
{
    layOutAgain(window);
    if (window->isVisible())
        fitOnScreen(window);
}

}  // namespace titrava
