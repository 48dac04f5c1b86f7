#include <windows/common/list_scroller.h>

#include <windows/common/twips.h>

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
    placeTwips(view_, 0, 0, twipsBox(list).width(), roomHeight);
    list_->setParent(view_);
    list_->move(0, 0);
    list_->show();
    placeBar();
    bar_->hide();
    connect(bar_, &QScrollBar::valueChanged, list_, [this](int value) { list_->move(0, -value); });
    // A wheel turned over the list or the box reaches one of these first.
    for (QObject* watched : {static_cast<QObject*>(picture), static_cast<QObject*>(view_),
                             static_cast<QObject*>(list_)})
        watched->installEventFilter(this);
    refit();
}

ListScroller* ListScroller::of(const QLabel* list)
{
    const QWidget* view = list->parentWidget();
    const QWidget* picture = view != nullptr ? view->parentWidget() : nullptr;
    if (picture == nullptr)
        return nullptr;
    for (auto* scroller : picture->findChildren<ListScroller*>(Qt::FindDirectChildrenOnly)) {
        if (scroller->list_ == list)
            return scroller;
    }
    return nullptr;
}

void ListScroller::refit()
{
    const int room = view_->height();
    // Laid out as wide as it may be beside the bar: a list that fits there fits the whole
    // width too, and one that does not scrolls with the bar lying over the list's right edge.
    const int narrow = std::min(view_->width(), bar_->x());
    const int height = list_->heightForWidth(narrow);
    const bool scrolls = height > room;
    list_->setGeometry(0, 0, scrolls ? narrow : view_->width(), scrolls ? height : room);
    bar_->setRange(0, std::max(0, height - room));
    bar_->setPageStep(room);
    bar_->setSingleStep(list_->fontMetrics().lineSpacing());
    bar_->setValue(0);
    bar_->setVisible(scrolls);
}

bool ListScroller::isOwnPart(const QWidget* widget) const
{
    return widget == view_ || widget == bar_;
}

QRect ListScroller::room() const
{
    return view_->geometry();
}

int ListScroller::hiddenHeight() const
{
    return std::max(0, list_->height() - view_->height());
}

void ListScroller::placeBar()
{
    const int extent = bar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
    bar_->setGeometry(view_->parentWidget()->width() - extent, 0, extent, view_->height());
}

bool ListScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == zoomChangeEvent() && watched == view_->parentWidget()) {
        placeBar();
        refit();
    }
    if (event->type() == QEvent::Wheel && bar_->isVisible()) {
        QCoreApplication::sendEvent(bar_, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace titrava
