#pragma once
// The periodic table window: the element buttons in the 18-column arrangement, used as a
// molar mass calculator or to open an element's properties.

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace titrava {

class Program;
struct MolarMassDisplay;

class Form2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kElementButtons = 118;
    static constexpr int kClickableElements = 109;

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

    // Builds the window from its design and runs its load step: the element table is read
    // on the program's first creation of this window.
    explicit Form2(Program& program);
    bool loaded() const { return true; }

    void setFrameCaption(const QString& caption);
    // The six controls of the molar mass calculator.
    void setModeControlsVisible(bool visible);
    // Resets the molar mass calculator and empties both solution calculators.
    void clearCalculator();

    Controls ui;

private:
    void buildLayout();
    void buildElementButtons();
    void buildNumberLabels();
    void buildModeControls();
    void load();
    void setElementToolTips();
    void elementClicked(int n);
    void addWater();
    void showMolarMass(const MolarMassDisplay& display);

    Program& program_;
};

}  // namespace titrava
