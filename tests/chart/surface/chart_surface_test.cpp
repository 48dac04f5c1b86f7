// The surface as a host sees it: a child of the container it is given, repainting once
// per batch of changes, telling the chart its size, showing what lies beneath and letting
// every click through to it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <kurvex/chart.h>
#include <kurvex/chart_surface.h>

namespace kurvex {
namespace {

constexpr QRgb kGreen = 0xFF00FF00;

// What lies beneath a chart: a green widget that counts the clicks it receives.
class Beneath : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(kGreen)); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A window of 200 x 100 pixels (3000 x 1500 twips) with a chart over a green widget.
class ChartSurfaceTest : public ::testing::Test {
protected:
    ChartSurfaceTest()
    {
        window_.resize(200, 100);
        beneath_->setGeometry(0, 0, 200, 100);
        container_->setGeometry(0, 0, 200, 100);
    }

    void attachAndShow()
    {
        attached_ = std::make_unique<AttachedSurface>(chart_, container_);
        ASSERT_TRUE(chart_.InitProperties().ok());
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        settle();
    }

    ChartSurface* surface() const { return attached_->surface(); }

    Chart chart_;
    QWidget window_;
    Beneath* beneath_ = new Beneath(&window_);
    QWidget* container_ = new QWidget(&window_);  // over `beneath_`: created later
    std::unique_ptr<AttachedSurface> attached_;
};

TEST_F(ChartSurfaceTest, ManyChangesInOneTurnPaintOnce)
{
    attachAndShow();
    ASSERT_TRUE(chart_.put_Points(500).ok());
    settle();
    PaintCounter counter;
    surface()->installEventFilter(&counter);

    for (std::int16_t i = 1; i <= 500; ++i) {
        ASSERT_TRUE(chart_.SetPointValue(i, float(i % 100)).ok());
        ASSERT_TRUE(chart_.put_PointSize(i, 1).ok());
        ASSERT_TRUE(chart_.put_LineColor(i, OleColor(i)).ok());
    }
    settle();
    EXPECT_EQ(counter.paints, 1);

    ASSERT_TRUE(chart_.SetPointValue(3, 10).ok());  // the next turn's change paints again
    settle();
    EXPECT_EQ(counter.paints, 2);

    settle();  // and nothing paints without a change
    EXPECT_EQ(counter.paints, 2);
}

TEST_F(ChartSurfaceTest, AttachingTellsTheChartTheContainersSize)
{
    attached_ = std::make_unique<AttachedSurface>(chart_, container_);  // still hidden
    EXPECT_EQ(surface()->geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(chart_.extent().width, 3000);
    EXPECT_EQ(chart_.extent().height, 1500);
}

TEST_F(ChartSurfaceTest, ResizingTheContainerRunsTheLayoutPass)
{
    attachAndShow();
    ASSERT_TRUE(chart_.SetPointValue(2, 75).ok());  // y = 1500 - 0.75 * 1500 = 375
    ASSERT_EQ(chart_.primitives().lnLine.find(2)->y1, 375);

    window_.resize(400, 200);
    container_->resize(400, 200);
    settle();

    EXPECT_EQ(surface()->size(), QSize(400, 200));
    EXPECT_EQ(chart_.lastHeight(), 3000);
    const Line& second = *chart_.primitives().lnLine.find(2);
    EXPECT_EQ(second.x1, 3000);  // point 2 of 3 in the middle of 6000 twips
    EXPECT_EQ(second.y1, 750);   // still a quarter of the way down
    float value = 0;
    ASSERT_TRUE(chart_.get_PointValue(2, value).ok());
    EXPECT_EQ(value, 75);
}

TEST_F(ChartSurfaceTest, WhatLiesBeneathShowsExceptWhereTheChartDraws)
{
    attachAndShow();
    ASSERT_TRUE(chart_.AllLineColor(0x000000FF).ok());
    ASSERT_TRUE(chart_.AllLineWidth(3).ok());      // every point at 50: a line along y = 50 px
    ASSERT_TRUE(chart_.put_PointSize(2, 4).ok());  // a red circle 200 twips across at (100, 50)
    settle();
    const QImage shot = window_.grab().toImage();

    EXPECT_EQ(shot.pixel(100, 20), kGreen);
    EXPECT_EQ(shot.pixel(20, 80), kGreen);
    EXPECT_EQ(shot.pixel(40, 50), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(100, 44), qRgb(255, 0, 0));  // the marker, above the line
    EXPECT_EQ(shot.pixel(100, 40), kGreen);           // just above the marker
}

TEST_F(ChartSurfaceTest, ClicksReachWhatLiesBeneathAlsoOnLinesAndMarkers)
{
    attachAndShow();
    ASSERT_TRUE(chart_.put_PointSize(2, 4).ok());
    settle();

    for (const QPoint at : {QPoint(100, 50), QPoint(40, 50), QPoint(150, 10)}) {
        EXPECT_EQ(window_.childAt(at), beneath_) << at.x() << "," << at.y();
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    settle();
    EXPECT_EQ(beneath_->presses, 3);
}

TEST_F(ChartSurfaceTest, ContainerDestroyedFirstLeavesTheHolderEmpty)
{
    attachAndShow();
    delete container_;
    EXPECT_EQ(surface(), nullptr);
    ASSERT_TRUE(chart_.SetPointValue(2, 10).ok());  // nobody listens any more
    attached_.reset();
}

TEST_F(ChartSurfaceTest, HolderDestroyedFirstTakesTheSurfaceAway)
{
    attachAndShow();
    attached_.reset();
    EXPECT_TRUE(container_->findChildren<ChartSurface*>().isEmpty());
    ASSERT_TRUE(chart_.SetPointValue(2, 10).ok());

    attached_ = std::make_unique<AttachedSurface>(chart_, container_);  // a new surface hears
    surface()->show();
    settle();
    PaintCounter counter;
    surface()->installEventFilter(&counter);
    ASSERT_TRUE(chart_.SetPointValue(2, 20).ok());
    settle();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace kurvex
