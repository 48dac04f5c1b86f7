#pragma once
// The molar-mass road with the formula its clicks build and undo of its additions. The
// program keeps one beside its Module1 for the whole run, so that the total, the texts it
// shows, the formula and the undo history outlive a closed periodic table window.

#include <titrava/logic/click_formula.h>
#include <titrava/logic/module1.h>
#include <titrava/logic/molar_mass.h>
#include <titrava/logic/result.h>

#include <optional>
#include <string>
#include <vector>

namespace titrava {

// What the road shows: the periodic table window's "Selected:" and "Total:" value labels
// and the molar-mass fields of both solution calculators (Text1, Text4).
struct MassCalcScreen {
    std::string selected;
    std::string total;
    std::string massNeededField;
    std::string concentrationField;
    bool operator==(const MassCalcScreen&) const = default;
};

struct MassCalcView {
    MassCalcScreen screen;  // show these texts
    std::string formula;  // the formula line, printed form ("CuSO₄·5H₂O"); empty when cleared
};

class MolarMassCalculator {
public:
    explicit MolarMassCalculator(Module1& m) : m_(m) {}

    // Adds element n (addElementMass) or one water (addWaterMass) and extends the formula. Undo
    // brings back exactly what the screen showed before. A refused addition changes nothing:
    // show its message.
    Result<MassCalcView> addElement(int n, char decimalSeparator);
    Result<MassCalcView> addWater(char decimalSeparator);

    // Both Clear buttons: total 0, labels "0", fields and formula empty, nothing to undo.
    // The windows empty the other four input fields themselves.
    MassCalcView clear();

    // Undoes the last addition: the total (Module1::MolarMassTotal), the screen and the
    // formula return to what they were before it. Nothing when no addition is left.
    bool canUndo() const { return !undo_.empty(); }
    std::optional<MassCalcView> undo();

    // What the molar-mass fields read now, after the user (or anyone) changed them.
    void setFields(std::string massNeeded, std::string concentration);

    const MassCalcScreen& screen() const { return screen_; }
    const ClickFormula& formula() const { return formula_; }

private:
    struct Snapshot {
        MassCalcScreen screen;
        float total = 0.0f;
        ClickFormula formula;
    };
    Result<MassCalcView> added(const Result<MolarMassDisplay>& display, Snapshot before);

    Module1& m_;
    MassCalcScreen screen_;
    ClickFormula formula_;
    std::vector<Snapshot> undo_;
};

}  // namespace titrava
