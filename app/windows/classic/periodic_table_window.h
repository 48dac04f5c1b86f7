#pragma once
// The periodic table window: the element buttons in the 18-column arrangement, used as a
// molar mass calculator or to open an element's properties.

#include <logic/elements/element_table.h>
#include <logic/numbers/result.h>
#include <windows/common/window_services.h>

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace titrava {

struct MassCalcView;

// What a click on an element does.
enum class TableMode {
    MassCalculator,  // adds the element's mass to the molar mass total
    Properties,      // opens the element's properties
};

class PeriodicTableWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window from its design over the element table the program has read.
    explicit PeriodicTableWindow(const WindowServices& services);
    // The load step; the window always stays.
    bool load();

public slots:
    // Shown and raised in `mode`: as the molar mass calculator with its six controls, or
    // captioned for the element properties without them.
    void showIn(TableMode mode);
    // Resets the molar mass calculator and asks for both solution calculators to be emptied.
    void clearCalculator();
    // Undoes the last addition of an element or a water (Backspace, Ctrl+Z).
    void undoAddition();

public:
    // Shows the molar mass calculator's labels, formula and working as `view` has them, as
    // after the convention changed; tells nothing.
    void showCalculator(const MassCalcView& view);

signals:
    // The total after an addition, for both molar mass fields.
    void molarMassAdded(const QString& total);
    // An addition undone: the total before it, with `additions` left to undo.
    void molarMassUndone(const QString& total, int additions);
    void calculatorCleared();
    // The molar mass total changed; its working is the history's newest.
    void workingRecorded();
    // An element clicked, in either mode, before what the mode does with it: the plots mark it.
    void elementSelected(std::int16_t n);
    // An element clicked in properties mode.
    void elementPropertiesRequested(std::int16_t n);

protected:
    // A change of language sets every text again (setTexts).
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The controls, each also named as designed (objectName); the arrays as "Command1(n)",
    // "Label5(k)" and "Label6(k)".
    struct Controls {
        QGroupBox* frame = nullptr;
        std::array<QPushButton*, kElementCount + 1> elementButtons{};  // by atomic number
        std::array<QLabel*, 18> groupLabels{};
        std::array<QLabel*, 7> periodLabels{};
        QPushButton* clearButton = nullptr;  // "Clear and start over"
        QLabel* selectedCaption = nullptr;   // "Selected:"
        QLabel* selectedLabel = nullptr;     // the mass last added
        QLabel* totalCaption = nullptr;      // "Total:"
        QLabel* totalLabel = nullptr;
        QPushButton* waterButton = nullptr;  // ".nH2O"
        QLabel* formulaLabel = nullptr;      // the formula the clicks built
    };

    void buildLayout();
    void buildElementButtons();
    void buildNumberLabels();
    void buildModeControls();
    // Every text the window shows, set again whenever the language changes.
    void setTexts();
    // The frame's caption names the mode.
    void setFrameCaption();
    // The six controls of the molar mass calculator.
    void setModeControlsVisible(bool visible);
    void elementClicked(int n);
    void addWater();
    // The view after an addition or an undo, told to the molar mass fields; a refused
    // addition's message.
    void showMassCalc(const Result<MassCalcView>& added, bool undone = false);

    WindowServices services_;
    Controls ui_;
    std::optional<TableMode> mode_;  // none until the first showIn
};

}  // namespace titrava
