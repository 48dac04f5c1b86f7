#include <titrava/logic/molar_mass_calculator.h>

namespace titrava {

Result<MassCalcView> MolarMassCalculator::added(const Result<MolarMassDisplay>& display,
                                                Snapshot before)
{
    if (!display)
        return display.failure();
    undo_.push_back(std::move(before));
    screen_ = MassCalcScreen{display->selected, display->total, display->total, display->total};
    return MassCalcView{screen_, formula_.printed()};
}

Result<MassCalcView> MolarMassCalculator::addElement(int n, char decimalSeparator)
{
    Snapshot before{screen_, m_.MolarMassTotal, formula_};
    const auto display = addElementMass(m_, n, decimalSeparator);
    if (display)
        formula_.addElement(n);
    return added(display, std::move(before));
}

Result<MassCalcView> MolarMassCalculator::addWater(char decimalSeparator)
{
    Snapshot before{screen_, m_.MolarMassTotal, formula_};
    const auto display = addWaterMass(m_, decimalSeparator);
    if (display)
        formula_.addWater();
    return added(display, std::move(before));
}

MassCalcView MolarMassCalculator::clear()
{
    const MolarMassDisplay display = clearMolarMass(m_);
    formula_.clear();
    undo_.clear();
    screen_ = MassCalcScreen{display.selected, display.total, {}, {}};
    return MassCalcView{screen_, {}};
}

std::optional<MassCalcView> MolarMassCalculator::undo()
{
    if (undo_.empty())
        return std::nullopt;
    Snapshot last = std::move(undo_.back());
    undo_.pop_back();
    m_.MolarMassTotal = last.total;
    formula_ = std::move(last.formula);
    screen_ = std::move(last.screen);
    return MassCalcView{screen_, formula_.printed()};
}

void MolarMassCalculator::setFields(std::string massNeeded, std::string concentration)
{
    screen_.massNeededField = std::move(massNeeded);
    screen_.concentrationField = std::move(concentration);
}

}  // namespace titrava
