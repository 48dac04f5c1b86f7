// The plot areas' design: every place and size in twips, as drawn.
#include <windows/charts/plot_areas.h>

#include <logic/classic/plot_series.h>
#include <logic/elements/element_names.h>
#include <windows/charts/chart_library.h>
#include <windows/charts/plot_picture.h>
#include <windows/common/caption_fit.h>
#include <windows/common/controls.h>
#include <windows/common/list_scroller.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QCoreApplication>

namespace titrava {
namespace {

constexpr std::uint32_t kLightBlue = 0x00FF8080u;
constexpr std::uint32_t kLightRed = 0x008080FFu;
// The lists scroll in the room above their captions, which never cover them.
constexpr int kListRoom = 3360;

QWidget* addPictureBox(QWidget* parent, Box box)
{
    auto* picture = new QWidget(parent);
    placeTwips(picture, box.x, box.y, box.width, box.height);
    setBackColor(picture, kSysToolTipBackground);
    return picture;
}

// A list label lies beneath the charts of its picture box and lets their curves show.
QLabel* addListLabel(QWidget* picture, const QString& text, Box box, std::uint32_t colour)
{
    QLabel* label = addLabel(picture, text, box);
    label->setWordWrap(true);
    label->setAutoFillBackground(false);
    setForeColor(label, colour);
    return label;
}

QLabel* addCaptionLabel(QWidget* picture, Box box)
{
    QLabel* label = addLabel(picture, QStringLiteral("Label"), box);
    setBackColor(label, kSysToolTipBackground);
    return label;
}

}  // namespace

PlotAreas addPlotAreas(QWidget* page)
{
    PlotAreas a;
    a.groupArea = named("Picture2", addPictureBox(page, {120, 1680, 1935, 3615}));
    a.groupList =
        named("Label5", addListLabel(a.groupArea, QString(), {0, 0, 1815, 3615}, kLightBlue));
    a.groupScroller = new ListScroller(a.groupArea, a.groupList, kListRoom);
    a.groupCaption = named("Label4", addCaptionLabel(a.groupArea, {0, kListRoom, 975, 255}));

    a.periodArea = named("Picture1", addPictureBox(page, {2160, 1680, 3615, 3615}));
    a.periodList =
        named("Label6", addListLabel(a.periodArea, QString(), {0, 0, 3375, 3615}, kLightRed));
    a.periodScroller = new ListScroller(a.periodArea, a.periodList, kListRoom);
    a.periodCaption = named("Label3", addCaptionLabel(a.periodArea, {0, kListRoom, 1695, 255}));
    return a;
}

PlotChartSet createPlotCharts(kurvex::com::ClassFactory& factory, const PlotAreas& areas)
{
    const ChartSettings saved;
    const Box group{120, 240, 1695, 3015};
    const Box period{120, 120, 3375, 3015};
    return {
        HostedChart::create(factory, areas.groupArea, QStringLiteral("Kurvex1"), group, saved),
        HostedChart::create(factory, areas.periodArea, QStringLiteral("Kurvex2"), period, saved),
        HostedChart::create(factory, areas.periodArea, QStringLiteral("Kurvex3"), period, saved),
        HostedChart::create(factory, areas.periodArea, QStringLiteral("Kurvex4"), period, saved)};
}

PlotCharts<HostedChart> plotCharts(const PlotChartSet& charts)
{
    return {charts[0].get(), charts[1].get(), charts[2].get(), charts[3].get()};
}

QString plotPictureTitle(const QString& element, const QString& heading, const QString& group,
                         const QString& period)
{
    return QCoreApplication::translate("titrava::DataTableWindow", "%1: %2, %3, %4")
        .arg(element, heading, group, period);
}

PlotPicture::PlotPicture(const QString& chartLibrary) : host_(std::make_unique<QWidget>())
{
    // The window's font at 100 %: a picture does not follow the user's zoom.
    setDefaultFont(host_.get());
    areas_ = addPlotAreas(host_.get());
    ChartLibrary& library = ChartLibrary::at(chartLibrary);
    kurvex::com::Ref<kurvex::com::ClassFactory> factory(library.classFactory());
    // Without the chart library the picture would hold lists and no plot: none is better.
    if (!library.loaded() || !factory) {
        problem_ = library.failure();
        return;
    }
    charts_ = createPlotCharts(*factory.get(), areas_);
}

// The charts go before the widgets that hold their surfaces.
PlotPicture::~PlotPicture()
{
    for (auto& chart : charts_)
        chart.reset();
}

QString PlotPicture::chartProblem() const
{
    return problem_;
}

std::optional<QByteArray> PlotPicture::draw(Module1& m, int n, std::string_view heading,
                                            ImageKind kind)
{
    if (!problem_.isEmpty())
        return std::nullopt;
    const PlotCaptions captions = selectElementForPlots(m, n);
    areas_.groupCaption->setText(qtText(captions.group));
    areas_.periodCaption->setText(qtText(captions.period));
    for (QLabel* caption : {areas_.periodCaption, areas_.groupCaption})
        fitCaption(caption);
    // Marked as a click marks it: larger on both plots.
    plotProperty(m, heading, n, regionalDecimalSeparator(), plotCharts(charts_), areas_.lists());
    const QString title =
        plotPictureTitle(qtText(shownElementName(m, n)), qtText(heading),
                         areas_.groupCaption->text(), areas_.periodCaption->text());
    return plotAreasBytes(areas_.widgets(), kind, title);
}

}  // namespace titrava
