#pragma once
// The data table window: an element's properties in a grid, and one chosen property plotted
// across the element's period and down its group on four hosted charts, with the plotted
// data listed as text beneath them.

#include <logic/classic/plot_series.h>
#include <logic/files/image_kind.h>
#include <windows/charts/hosted_chart.h>
#include <windows/charts/plot_areas.h>
#include <windows/charts/plot_picture.h>
#include <windows/common/window_services.h>

#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace titrava {

class FlexGrid;
class TabStrip;

class DataTableWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its design and creates its charts through the chart library at
    // `chartLibrary`.
    DataTableWindow(const WindowServices& services, const QString& chartLibrary);
    ~DataTableWindow() override;
    // The load step: the grid's columns and the property list. The window always stays.
    bool load();

    // For the command line, which has no one to pick from the list: plots the property with
    // this heading, as a typed edit does.
    void plotHeading(const QString& heading);
    // The picture of the plots that every image and print shows: a title line (element,
    // property, group, period) over both plot areas side by side, group first as on the
    // window, their lists whole. As a PNG or SVG file; the reason when it could not be
    // written, empty when it was.
    QString writePlotImage(const QString& file);
    // The same picture as PNG or SVG bytes, whatever a file's name says; no SVG without the
    // module that writes it (extras.h tells why).
    std::optional<QByteArray> plotImage(ImageKind kind);
    // The picture on the printer's first page, as large as the page allows, as vectors; the
    // reason when a PDF file could not be written, else empty.
    QString printPlots(QPrinter& printer);

public slots:
    void showElementProperties(std::int16_t n);
    // The element last clicked in the periodic table, in either mode: the next plot marks it
    // where it is a point, over the period and group of the last properties click.
    void markElement(std::int16_t n);

signals:
    void quitRequested();

protected:
    // A change of language sets every text again (setTexts).
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, each also named as designed (objectName); each chart by the container
    // that holds it ("Kurvex1" to "Kurvex4").
    struct Controls {
        TabStrip* tabs = nullptr;
        QLabel* elementTitle = nullptr;  // name and atomic number
        FlexGrid* propertyGrid = nullptr;
        QLabel* plotTitle = nullptr;  // name
        QComboBox* propertyBox = nullptr;
        QPushButton* plotButton = nullptr;  // "Plot!"
        QPushButton* quitButton = nullptr;
        PlotAreas areas;
        // Null when the chart library could not give the window its charts.
        HostedChart* groupChart = nullptr;
        HostedChart* periodChart = nullptr;
        HostedChart* minimumChart = nullptr;  // the period's minimum
        HostedChart* maximumChart = nullptr;  // the period's maximum
        // The plots page's copy, save and print.
        ExportActions exportActions;
    };

    enum class PlotArea { Group, Period };
    // What the last Plot! drew, for saving its data.
    struct ShownPlot {
        QString heading;  // as the property list has it
        PlotSeries group;
        PlotSeries period;
        QString groupCaption;
        QString periodCaption;
    };

    void buildLayout();
    void buildPlotPage(QWidget* page);
    // Every text the window shows, set again whenever the language changes.
    void setTexts();
    void createCharts(const QString& chartLibrary);
    // The property list as the user's language shows the headings; what the box reads stays
    // the same property, or the prompt.
    void fillPropertyBox();
    // The element's name, properties and plot captions.
    void showElementTexts(std::int16_t n);
    void fillGrid(int n);
    // Plot!: the property the box names across the period and down the group; without one,
    // the user is told so and nothing is plotted.
    void plot();
    // A typed edit plots once the text is a whole heading.
    void plotTyped(const QString& text);
    void plotRecord(const QString& heading);
    // The heading the text names, letter case aside; empty when it names none.
    QString headingNamed(const QString& text) const;

    // Copy, save and print the picture of both plots; save the data of one area as CSV: the
    // menu's area, else for a shortcut the one under the pointer.
    void buildExportActions(QWidget* page);
    void showPlotMenu(PlotArea area, const QPoint& globalPos);
    PlotArea currentArea() const;
    std::vector<QWidget*> plotAreas() const;
    QString pictureTitle() const;
    void copyImage();
    void saveImage();
    void saveData();
    void print();
    // The file the user picks, starting in the last folder used; empty when cancelled.
    QString chooseFile(const QString& title, const QString& name, const QStringList& filters,
                       QString* filter);
    // Writes through a temporary file and tells the user when that fails.
    void writeFile(const QString& file, const QByteArray& bytes);

    WindowServices services_;
    Controls ui_;
    std::array<std::unique_ptr<HostedChart>, 4> charts_;
    std::optional<ShownPlot> shown_;
    std::optional<std::int16_t> element_;  // the element shown, none before the first
    std::int16_t markedElement_ = 0;
    QStringList headings_;  // of every record as shown, for typing
    std::optional<PlotArea> menuArea_;
};

}  // namespace titrava
