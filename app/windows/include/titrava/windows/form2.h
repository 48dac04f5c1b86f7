#pragma once
// The periodic table window: the element buttons in the 18-column arrangement, used as a
// molar mass calculator or to open an element's properties.

#include <titrava/windows/window_services.h>

#include <QWidget>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace titrava {

struct MolarMassDisplay;

class Form2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kElementButtons = 118;
    static constexpr int kClickableElements = 109;

    // Builds the window from its design.
    explicit Form2(const WindowServices& services);
    // The load step: the element table is read on the program's first creation of this
    // window. The window always stays.
    bool load();

public slots:
    // Shown, raised and captioned with the molar mass calculator's six controls ...
    void showAsMassCalculator();
    // ... or captioned without them, then shown and raised.
    void showAsPropertiesViewer();
    // Resets the molar mass calculator and asks for both solution calculators to be emptied.
    void clearCalculator();

signals:
    // The load step's phases and pointer, for the main window's status bar.
    void loadPhaseStarted(const QString& statusText);
    void busyChanged(bool busy);
    void tableLoadFailed(const QString& cause, const QString& message);
    // The molar mass total after an addition.
    void molarMassChanged(const QString& total);
    void calculatorCleared();
    // An element clicked in properties mode.
    void elementPropertiesRequested(std::int16_t n);

private:
    // The controls, each also named as designed (objectName); the arrays as "Command1(n)",
    // "Label5(k)" and "Label6(k)".
    struct Controls {
        QGroupBox* Frame1 = nullptr;
        std::array<QPushButton*, kElementButtons + 1> Command1{};  // by atomic number; 0 unused
        std::array<QLabel*, 18> Label5{};                          // group numbers
        std::array<QLabel*, 7> Label6{};                           // period numbers
        QPushButton* Command2 = nullptr;                           // "Clear and start over"
        QLabel* Label2 = nullptr;                                  // "Selected:"
        QLabel* Label1 = nullptr;                                  // the selected mass
        QLabel* Label3 = nullptr;                                  // "Total:"
        QLabel* Label4 = nullptr;                                  // the total
        QPushButton* Command3 = nullptr;                           // ".nH2O"
    };

    void buildLayout();
    void buildElementButtons();
    void buildNumberLabels();
    void buildModeControls();
    void setElementToolTips();
    void setFrameCaption(const QString& caption);
    // The six controls of the molar mass calculator.
    void setModeControlsVisible(bool visible);
    void elementClicked(int n);
    void addWater();
    void showMolarMass(const MolarMassDisplay& display);

    WindowServices services_;
    Controls ui;
};

}  // namespace titrava
