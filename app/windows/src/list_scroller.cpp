#include <titrava/windows/list_scroller.h>

#include <titrava/windows/twips.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace titrava {

ListScroller::ListScroller(QWidget* picture, QLabel* list, int roomHeight)
    : QObject(picture),
      view_(new QWidget(picture)),
      list_(list),
      bar_(new QScrollBar(Qt::Vertical, picture))
{
    view_->setGeometry(0, 0, list->width(), px(roomHeight));
    list_->setParent(view_);
    list_->move(0, 0);
    list_->show();
    const int extent = bar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
    bar_->setGeometry(picture->width() - extent, 0, extent, view_->height());
    bar_->hide();
    connect(bar_, &QScrollBar::valueChanged, list_, [this](int value) { list_->move(0, -value); });
    // A wheel turned over the list or the box reaches one of these first.
    for (QObject* watched : {static_cast<QObject*>(picture), static_cast<QObject*>(view_),
                             static_cast<QObject*>(list_)})
        watched->installEventFilter(this);
    refit();
}

void ListScroller::refit()
{
    const int room = view_->height();
    int width = view_->width();
    int height = list_->heightForWidth(width);
    const bool scrolls = height > room;
    if (scrolls) {
        // The bar may lie over the list's right edge: the text wraps short of it.
        width = std::min(width, bar_->x());
        height = list_->heightForWidth(width);
    }
    list_->setGeometry(0, 0, width, std::max(height, room));
    bar_->setRange(0, std::max(0, height - room));
    bar_->setPageStep(room);
    bar_->setSingleStep(list_->fontMetrics().lineSpacing());
    bar_->setValue(0);
    bar_->setVisible(scrolls);
}

bool ListScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && bar_->isVisible()) {
        QCoreApplication::sendEvent(bar_, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace titrava
