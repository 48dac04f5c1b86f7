#include <windows/common/tab_strip.h>

#include <windows/common/caption_fit.h>
#include <windows/common/twips.h>

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>
#include <optional>
#include <utility>

namespace titrava {

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int kTall = 1 << 16;  // height enough for any wrapped caption

// All tabs of the row share its width equally, so that a long caption cannot squeeze a
// short one down to its first letter. A caption too long for its tab wraps onto more lines
// in the strip's font, and the row is as high as the most lines need.
class WrappingTabBar : public QTabBar {
public:
    explicit WrappingTabBar(QWidget* parent) : QTabBar(parent) {}

    // The row with one line of caption, as the designs drew it.
    int oneLineHeight() const { return count() > 0 ? QTabBar::tabSizeHint(0).height() : 0; }

    // The row's height in a strip `rowWidth` wide, every caption whole in its tab.
    int rowHeight(int rowWidth) const
    {
        measure(rowWidth);
        return std::max(oneLineHeight(), captionsHeight_ + kCaptionPadding + lowered());
    }

    // Only a word longer than its tab is wide makes the captions smaller, condensed first.
    void fitFont(int rowWidth)
    {
        if (font().resolveMask() != 0)
            setFont(QFont());  // the strip's own again
        if (measure(rowWidth).width() <= captionWidth(rowWidth))
            return;
        const QFont design = font();
        setFont(fittingFont(design, design.pointSizeF() * 0.6, [&](const QFont& font) {
            return CaptionRoom{QSize(captionWidth(rowWidth), kTall),
                               QSize(widestCaption(QFontMetrics(font), rowWidth), 0)};
        }));
    }

protected:
    QSize tabSizeHint(int) const override { return {shareOf(width()), rowHeight(width())}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        // The current tab last, since its raised shape overlaps its neighbours.
        for (int i = 0; i < count(); ++i) {
            if (i != currentIndex())
                paintTab(painter, i);
        }
        if (currentIndex() >= 0)
            paintTab(painter, currentIndex());
    }

private:
    static constexpr int kCaptionPadding = 3;  // the caption area's top and bottom margins
    static constexpr int kMeasuresKept = 64;   // a few languages at a few zooms

    // How much lower the style draws the tabs that are not the current one.
    int lowered() const
    {
        return style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, this);
    }

    int shareOf(int rowWidth) const { return count() > 0 ? rowWidth / count() : rowWidth; }
    int captionWidth(int rowWidth) const
    {
        return captionArea(QRect(0, 0, shareOf(rowWidth), kTall)).width();
    }
    static QRect captionArea(const QRect& tab) { return tab.adjusted(4, 2, -4, -1); }

    QRect wrapped(const QFontMetrics& metrics, int rowWidth, int index) const
    {
        return metrics.boundingRect(QRect(0, 0, captionWidth(rowWidth), kTall), kCaptionFlags,
                                    tabText(index));
    }

    int widestCaption(const QFontMetrics& metrics, int rowWidth) const
    {
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, wrapped(metrics, rowWidth, i).width());
        return widest;
    }

    // The widest and the highest wrapped caption. The tab bar asks for its tabs' sizes often,
    // and setting the captions one by one asks with each: a caption is measured once for each
    // width and font.
    QSize measure(int rowWidth) const
    {
        if (font() != measuredFont_ || measured_.size() > kMeasuresKept) {
            measuredFont_ = font();
            measured_.clear();
        }
        std::optional<QFontMetrics> metrics;
        QSize most;
        for (int i = 0; i < count(); ++i) {
            const QString key = QString::number(rowWidth) + QLatin1Char('\n') + tabText(i);
            auto known = measured_.constFind(key);
            if (known == measured_.cend()) {
                if (!metrics)
                    metrics.emplace(font());
                known = measured_.insert(key, wrapped(*metrics, rowWidth, i).size());
            }
            most = most.expandedTo(*known);
        }
        captionsHeight_ = most.height();
        return most;
    }

    void paintTab(QStylePainter& painter, int index)
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect area =
            captionArea(option.rect.adjusted(0, index == currentIndex() ? 0 : lowered(), 0, 0));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, kCaptionFlags, caption);
        if (index == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Shown however the focus came, since a click on a tab never brings it.
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.rect =
                painter.boundingRect(area, kCaptionFlags, caption).adjusted(-2, -1, 2, 1) & area;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    mutable QFont measuredFont_;
    mutable QHash<QString, QSize> measured_;  // by width and caption, in measuredFont_
    mutable int captionsHeight_ = 0;
};

WrappingTabBar* wrapping(QTabBar* bar)
{
    return static_cast<WrappingTabBar*>(bar);
}

// The first control on `page` that Tab would reach, else nothing.
QWidget* firstFocusable(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new WrappingTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(true);
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    connect(bar_, &QTabBar::currentChanged, this, &TabStrip::showPage);
    const struct {
        QKeyCombination keys;
        int pages;
    } moves[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& move : moves) {
        auto* shortcut = new QShortcut(QKeySequence(move.keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, pages = move.pages] { step(pages); });
    }
}

QWidget* TabStrip::addPage(const QString& caption)
{
    return addPage(caption, {});
}

QWidget* TabStrip::addPage(const QString& caption, std::function<void(QWidget*)> build)
{
    auto* page = new QWidget(this);
    page->setGeometry(0, pageTop_, width(), height() - pageTop_);
    page->setVisible(pages_.empty());
    pages_.push_back(page);
    fitted_.push_back(false);
    unbuilt_.push_back(std::move(build));
    bar_->addTab(caption);
    placeBar();
    return page;
}

bool TabStrip::isBuilt(int index) const
{
    return !unbuilt_.at(static_cast<std::size_t>(index));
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

void TabStrip::setTabText(int index, const QString& caption)
{
    bar_->setTabText(index, caption);
    placeBar();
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

void TabStrip::growRowToFit()
{
    placeBar();
    // The pages move down as far as the row reaches over their highest control.
    int highest = height();
    for (QWidget* page : pages_) {
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden())
                highest = std::min(highest, control->y());
        }
    }
    // Negative when captions got shorter, as after a change of language: the pages move back up.
    const int growth = std::max(0, bar_->height() - highest) - pageTop_;
    if (growth == 0)
        return;
    if (QWidget* parent = parentWidget()) {
        const int below = geometry().bottom() + 1;
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != this && sibling->y() >= below)
                sibling->move(sibling->x(), sibling->y() + growth);
        }
        if (parent->minimumHeight() == parent->maximumHeight())
            parent->setFixedHeight(parent->height() + growth);
        else
            parent->resize(parent->width(), parent->height() + growth);
    }
    pageTop_ += growth;
    resize(width(), height() + growth);
    for (QWidget* page : pages_)
        page->setGeometry(0, pageTop_, width(), height() - pageTop_);
}

// The keyboard stays on the strip: focus on the page left goes to the page shown.
void TabStrip::showPage(int index)
{
    QWidget* shown = page(index);
    if (shown == nullptr)
        return;
    QWidget* focused = window()->focusWidget();
    const bool focusLeaves = focused != nullptr && focused != bar_ && isAncestorOf(focused) &&
                             !shown->isAncestorOf(focused);
    if (auto build = std::exchange(unbuilt_[static_cast<std::size_t>(index)], {}))
        build(shown);
    shown->setVisible(true);
    // A page hidden when its window fitted its captions has them fitted now.
    if (!fitted_[static_cast<std::size_t>(index)]) {
        fitted_[static_cast<std::size_t>(index)] = true;
        fitCaptions(shown);
    }
    if (focusLeaves) {
        QWidget* next = firstFocusable(shown);
        (next != nullptr ? next : bar_)->setFocus(Qt::TabFocusReason);
    }
    for (QWidget* page : pages_) {
        if (page != shown)
            page->setVisible(false);
    }
}

void TabStrip::step(int pages)
{
    if (count() > 1)
        setCurrentIndex((currentIndex() + pages + count()) % count());
}

void TabStrip::placeBar()
{
    wrapping(bar_)->fitFont(width());
    bar_->setGeometry(0, 0, width(), wrapping(bar_)->rowHeight(width()));
    bar_->raise();
}

bool TabStrip::event(QEvent* event)
{
    // Placed again at its size for the new zoom: the row grows afresh, and the captions of
    // hidden pages are fitted when they show.
    if (event->type() == zoomChangeEvent()) {
        pageTop_ = 0;
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            pages_[i]->setGeometry(0, 0, width(), height());
            if (static_cast<int>(i) != currentIndex())
                fitted_[i] = false;
        }
        growRowToFit();
    }
    return QWidget::event(event);
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    placeBar();
    for (QWidget* page : pages_)
        page->setGeometry(0, pageTop_, width(), height() - pageTop_);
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
