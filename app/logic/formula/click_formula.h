#pragma once
// The formula that clicks on the periodic table build: a click on the element clicked
// just before raises its count (Na, Cl gives NaCl; H, H, O gives H2O; C, H, H, H, C, O,
// O, H gives CH3CO2H); ".nH2O" appends ·H2O and then counts it (·5H2O). An element
// clicked after the water starts a new part (·Na), so that the formula always weighs what
// the total holds.

#include <string>
#include <vector>

namespace titrava {

class ClickFormula {
public:
    void addElement(int atomicNumber);  // 1..118; anything else is ignored
    void addWater();
    void clear() { parts_.clear(); }
    bool empty() const { return parts_.empty(); }

    std::string printed() const;  // "CuSO₄·5H₂O", for the formula line
    std::string plain() const;    // "CuSO4.5H2O", which readFormula reads back

    bool operator==(const ClickFormula&) const = default;

private:
    struct Term {
        int atomicNumber = 0;
        int count = 0;
        bool operator==(const Term&) const = default;
    };
    struct Part {
        int waters = 0;  // a water part: "·5H2O"; otherwise terms
        std::vector<Term> terms;
        bool operator==(const Part&) const = default;
    };
    std::string text(bool subscripts) const;

    std::vector<Part> parts_;
};

}  // namespace titrava
