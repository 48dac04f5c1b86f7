#pragma once
// The molar-mass road with the formula its clicks build and undo of its additions. The
// program keeps one beside its Module1 for the whole run, so that the total, the texts it
// shows, the formula and the undo history outlive a closed periodic table window. It adds the
// masses of an exam convention, the default one until told another.

#include <logic/conventions/convention.h>
#include <logic/elements/module1.h>
#include <logic/formula/click_formula.h>
#include <logic/formula/molar_mass.h>
#include <logic/numbers/result.h>
#include <logic/solutions/working.h>

#include <optional>
#include <string>
#include <vector>

namespace titrava {

// What the road shows: the periodic table window's "Selected:" and "Total:" value labels; the
// total also goes into the molar-mass fields of both solution calculators (Text1, Text4).
struct MassCalcScreen {
    std::string selected;
    std::string total;
    bool operator==(const MassCalcScreen&) const = default;
};

struct MassCalcView {
    MassCalcScreen screen;  // show these texts
    std::string formula;  // the formula line, printed form ("CuSO₄·5H₂O"); empty when cleared
    Working working;      // how the total was reached; no lines while nothing is added
};

class MolarMassCalculator {
public:
    explicit MolarMassCalculator(Module1& m);

    // Adds element n (addElementMass) or one water (addWaterMass) under the convention and
    // extends the formula. Under a convention whose masses are a data sheet's, the total is
    // written with the decimals of the masses added, as a mark scheme adds them (159.5, 18.0);
    // under any other, as the default text of the single-precision total. Undo brings back
    // exactly what the screen showed before. A refused addition changes nothing: show its
    // message.
    Result<MassCalcView> addElement(int n, char decimalSeparator);
    Result<MassCalcView> addWater(char decimalSeparator);

    // Both Clear buttons: total 0, labels "0", formula empty, nothing to undo. The windows
    // empty the six input fields themselves.
    MassCalcView clear();

    // Undoes the last addition: the total (Module1::MolarMassTotal), the screen and the
    // formula return to what they were before it. Nothing when no addition is left.
    bool canUndo() const { return !undo_.empty(); }
    std::size_t additions() const { return undo_.size(); }
    std::optional<MassCalcView> undo();

    // Adds under c from now on. The additions made so far are added again under it, so that
    // the total, the texts and what undo brings back are c's. The view to show then; nothing
    // when c is the convention in use already (the same name from the same file) or nothing has
    // been added.
    std::optional<MassCalcView> setConvention(const Convention& c, char decimalSeparator);
    const Convention& convention() const { return convention_; }

    const MassCalcScreen& screen() const { return screen_; }
    const ClickFormula& formula() const { return formula_; }
    // How the total was reached: the atomicMassLine of each element of the formula, naming the
    // convention, and the masses added up to the total. No lines while nothing is added.
    Working working() const;

private:
    struct Snapshot {
        MassCalcScreen screen;
        float total = 0.0f;
        ClickFormula formula;
    };
    // An element by its atomic number, or water.
    using Addition = std::optional<int>;
    Result<MassCalcView> add(Addition addition, char decimalSeparator);
    MassCalcView view() const;

    Module1& m_;
    Convention convention_;
    char separator_ = '.';  // of the last addition, which the screen's texts use
    MassCalcScreen screen_;
    ClickFormula formula_;
    std::vector<Snapshot> undo_;
    std::vector<Addition> additions_;  // one per snapshot of undo_
};

}  // namespace titrava
