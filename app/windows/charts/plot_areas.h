#pragma once
// The two plot areas of Plot!, group then period as designed: each a picture box with its
// list, its caption and its charts, placed in twips. The data table window shows them; the
// command line draws its pictures from a pair it never shows (PlotPicture).

#include <kurvex/com/kurvex.h>
#include <logic/elements/module1.h>
#include <logic/files/image_kind.h>
#include <windows/charts/hosted_chart.h>
#include <windows/charts/plot_sequence.h>

#include <QByteArray>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace titrava {

class ListScroller;

struct PlotAreas {
    QWidget* groupArea = nullptr;
    QLabel* groupList = nullptr;
    QLabel* groupCaption = nullptr;
    ListScroller* groupScroller = nullptr;
    QWidget* periodArea = nullptr;
    QLabel* periodList = nullptr;
    QLabel* periodCaption = nullptr;
    ListScroller* periodScroller = nullptr;

    // Group first, as the window shows them and every picture draws them.
    std::vector<QWidget*> widgets() const { return {groupArea, periodArea}; }
    PlotLists lists() const { return {periodScroller, groupScroller}; }
};

// The areas on `page`, each control given its design name ("Picture2", "Label5", ...).
PlotAreas addPlotAreas(QWidget* page);

// The group's, the period's, its minimum's and its maximum's charts ("Kurvex1" to
// "Kurvex4"), each null when the factory could not make it.
using PlotChartSet = std::array<std::unique_ptr<HostedChart>, 4>;
PlotChartSet createPlotCharts(kurvex::com::ClassFactory& factory, const PlotAreas& areas);
PlotCharts<HostedChart> plotCharts(const PlotChartSet& charts);

// The title line of every picture of the plots: element, property, group and period.
QString plotPictureTitle(const QString& element, const QString& heading, const QString& group,
                         const QString& period);

// The plots of one property for one element, as the data table window draws them, on areas
// that are never shown; needs a QApplication. Made once, it draws any number of pictures.
class PlotPicture {
public:
    // With the chart library at `chartLibrary`; without it, no picture (chartProblem says why).
    explicit PlotPicture(const QString& chartLibrary);
    ~PlotPicture();
    PlotPicture(const PlotPicture&) = delete;
    PlotPicture& operator=(const PlotPicture&) = delete;

    // Why no picture can be drawn; empty when one can.
    QString chartProblem() const;
    // The picture of the property whose heading is stored as `heading`, for element n (selected
    // in m as a click does), as PNG or SVG bytes; none when the chart library or the module of
    // SVG pictures is missing (chartProblem, extras.h tell why).
    std::optional<QByteArray> draw(Module1& m, int n, std::string_view heading, ImageKind kind);

private:
    std::unique_ptr<QWidget> host_;
    PlotAreas areas_;
    PlotChartSet charts_;
    QString problem_;
};

}  // namespace titrava
