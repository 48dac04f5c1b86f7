#include <titrava/windows/tab_strip.h>

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace titrava {

namespace {

// All tabs of the row share its width equally, so that a long caption cannot squeeze a
// short one down to its first letter.
class EqualTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override { return equalShare(QTabBar::tabSizeHint(index)); }
    QSize minimumTabSizeHint(int index) const override
    {
        return equalShare(QTabBar::minimumTabSizeHint(index));
    }

private:
    QSize equalShare(QSize hint) const
    {
        if (count() > 0 && width() > 0)
            hint.setWidth(width() / count());
        return hint;
    }
};

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new EqualTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(true);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideRight);
    connect(bar_, &QTabBar::currentChanged, this, &TabStrip::showPage);
}

QWidget* TabStrip::addPage(const QString& caption)
{
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    page->setVisible(pages_.empty());
    pages_.push_back(page);
    // Three tabs share a row; a caption too long for its tab shows whole as a tool tip.
    const int index = bar_->addTab(caption);
    bar_->setTabToolTip(index, caption);
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    bar_->raise();
    return page;
}

int TabStrip::currentIndex() const
{
    return bar_->currentIndex();
}

void TabStrip::setCurrentIndex(int index)
{
    bar_->setCurrentIndex(index);
}

QString TabStrip::tabText(int index) const
{
    return bar_->tabText(index);
}

QRect TabStrip::tabRect(int index) const
{
    return bar_->tabRect(index);
}

QWidget* TabStrip::page(int index) const
{
    return index >= 0 && index < count() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int TabStrip::count() const
{
    return static_cast<int>(pages_.size());
}

void TabStrip::showPage(int index)
{
    for (int i = 0; i < count(); ++i)
        pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    option.tabBarSize = bar_->size();
    option.shape = QTabBar::RoundedNorth;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}  // namespace titrava
