#pragma once
// One chart control on a window: created through the library's class factory inside a
// container widget of its own, restored from its saved settings, told of every size change,
// and driven late-bound, by dispatch id. The window that holds it destroys it.

#include <kurvex/com/kurvex.h>
#include <windows/charts/chart_site.h>
#include <windows/common/controls.h>

#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace titrava {

// The settings a chart of the program's windows is saved with.
struct ChartSettings {
    std::int16_t points = 3;
    std::int32_t defPointFillColor = 255;
    std::int32_t defPointFillStyle = 0;
    std::int32_t defPointShape = 3;
};

class HostedChart;

// The widget a chart's surface lives in, at the chart's design place and named as the chart
// ("Kurvex1"); it tells the chart of every change of its size.
class ChartContainer final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The chart it holds; null once the chart is gone.
    HostedChart* chart() const { return chart_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class HostedChart;
    HostedChart* chart_ = nullptr;
};

class HostedChart {
public:
    // Null when the factory refuses the control or the control refuses its settings; the
    // status then says why.
    static std::unique_ptr<HostedChart> create(kurvex::com::ClassFactory& factory, QWidget* parent,
                                               const QString& name, Box place,
                                               const ChartSettings& saved,
                                               kurvex::com::Status* why = nullptr);
    ~HostedChart();
    HostedChart(const HostedChart&) = delete;
    HostedChart& operator=(const HostedChart&) = delete;

    // The members the program calls, with the argument types of the published interface.
    // False when the control reports a failure.
    bool putPoints(std::int16_t count);
    bool putLineColor(std::int16_t vLine, std::uint32_t oleColour);
    bool putLineStyle(std::int16_t vLine, std::int32_t style);
    bool putPointSize(std::int16_t point, float size);
    bool setPointValue(std::int16_t point, float value, float upper, float lower);
    bool allLineColor(std::uint32_t oleColour);
    bool allLineStyle(std::int32_t style);
    bool allLineWidth(std::int16_t pixels);
    bool putDefPointFillColor(std::uint32_t oleColour);
    bool putDefPointFillStyle(std::int32_t style);
    bool putDefPointShape(std::int32_t shape);

    // Moves the container and tells the control its new size at once, also while the window
    // is hidden and Qt holds the resize event back.
    void place(const QRect& geometry);

    // Draws the chart onto the painter's device through the control's view interface, filling
    // `place`; a picture of its widget when the control offers no view interface.
    void draw(QPainter& painter, const QRectF& place);

    // The control itself, for a caller that binds early.
    kurvex::com::Dispatch* dispatch() const { return dispatch_.get(); }
    QWidget* container() const { return container_; }
    const ChartSite& site() const { return *site_; }
    ChartSite& site() { return *site_; }
    const SavedSettings& settings() const { return *settings_; }
    // Calls the control refused since it was created.
    int failedCalls() const { return failedCalls_; }

private:
    friend class ChartContainer;
    HostedChart(ChartContainer* container, const ChartSettings& saved, Box place);
    kurvex::com::Status start(kurvex::com::ClassFactory& factory);
    void tellSize();
    bool call(kurvex::com::DispId id, std::uint16_t flags,
              std::initializer_list<kurvex::com::Variant> args);

    QPointer<ChartContainer> container_;
    std::unique_ptr<ChartSite> site_;
    std::unique_ptr<SavedSettings> settings_;
    kurvex::com::Ref<kurvex::com::Dispatch> dispatch_;
    kurvex::com::Ref<kurvex::com::Control> control_;
    int failedCalls_ = 0;
};

}  // namespace titrava
