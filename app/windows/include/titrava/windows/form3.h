#pragma once
// The data table window: an element's properties in a grid, and one chosen property plotted
// across the element's period and down its group on four hosted charts, with the plotted
// data listed as text beneath them.

#include <titrava/windows/hosted_chart.h>
#include <titrava/windows/services.h>

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace titrava {

class FlexGrid;
class Program;
class TabStrip;
struct PlotSeries;

class Form3 : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        TabStrip* SSTab1 = nullptr;
        QLabel* Label1 = nullptr;  // name and atomic number
        FlexGrid* Fg1 = nullptr;
        QLabel* Label2 = nullptr;  // name
        QComboBox* Combo1 = nullptr;
        QPushButton* Command2 = nullptr;  // "Plot!"
        QPushButton* Command3 = nullptr;  // "Quit"
        QWidget* Picture2 = nullptr;      // group chart area
        QLabel* Label4 = nullptr;         // group caption
        QLabel* Label5 = nullptr;         // group list
        QWidget* Picture1 = nullptr;      // period chart area
        QLabel* Label6 = nullptr;         // period list
        QLabel* Label3 = nullptr;         // period caption
        // Null when the chart library could not give the window its charts.
        HostedChart* Kurvex1 = nullptr;  // group plot
        HostedChart* Kurvex2 = nullptr;  // period plot
        HostedChart* Kurvex3 = nullptr;  // period minimum
        HostedChart* Kurvex4 = nullptr;  // period maximum
    };

    // Builds the window from its design, creates its charts through the chart library at
    // `chartLibrary` and runs its load step.
    Form3(Program& program, const QString& chartLibrary);
    ~Form3() override;
    bool loaded() const { return true; }

    void ShowElementProperties(std::int16_t n);
    // Plot!: the chosen property across the period and down the group.
    void plot();

    Controls ui;

private:
    void buildLayout();
    void buildPlotPage(QWidget* page);
    void createCharts(const QString& chartLibrary);
    void load();
    void fillGrid(int n);
    void plotPeriod(const PlotSeries& series);
    void plotGroup(const PlotSeries& series);

    Program& program_;
    std::array<std::unique_ptr<HostedChart>, 4> charts_;
};

// The texts the plot page's list labels show until the first Plot!.
const QString& form3InstructionsText();
const QString& form3FreewareText();

// The periodic table window's clicks in properties mode go to the data table window,
// created on first use.
class DataTableView final : public ElementPropertiesView {
public:
    explicit DataTableView(Program& program) : program_(program) {}
    void ShowElementProperties(std::int16_t n) override;

private:
    Program& program_;
};

}  // namespace titrava
