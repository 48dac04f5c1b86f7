#pragma once
// A tab strip whose pages span the whole strip, tab row included, so that the controls
// of a page are placed relative to the strip itself, as the layouts give them.
//
// Captions are drawn in the strip's own font, never smaller: a caption too long for its tab
// wraps, and the row grows to hold it (growRowToFit). Ctrl+Tab and Ctrl+PgDn go to the next
// page, Ctrl+Shift+Tab and Ctrl+PgUp to the one before, from anywhere on the strip.

#include <QWidget>
#include <functional>
#include <vector>

class QTabBar;

namespace titrava {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent);

    // A new page, empty, behind the tab row; the first page added is the one showing.
    QWidget* addPage(const QString& caption);
    // A page whose controls `build` makes when it first shows: a start builds no page that
    // nobody looks at.
    QWidget* addPage(const QString& caption, std::function<void(QWidget*)> build);
    // Whether the page's builder has run; always, for a page added without one.
    bool isBuilt(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);
    QRect tabRect(int index) const;
    QWidget* page(int index) const;
    int count() const;

    // Once the window is built and whenever its captions change: where the row, grown for its
    // captions, would reach over the highest control of a page, the pages move down beneath it.
    // The strip grows as much, and so does its parent, whose controls below the strip move down
    // with it; when the captions need less, all of it moves back up, at most to the design.
    void growRowToFit();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);
    void step(int pages);
    void placeBar();

    QTabBar* bar_;
    std::vector<QWidget*> pages_;
    std::vector<bool> fitted_;  // whether a page's captions were fitted on showing it
    std::vector<std::function<void(QWidget*)>> unbuilt_;  // empty once a page is built
    int pageTop_ = 0;  // how far the pages moved down for the row
};

}  // namespace titrava
