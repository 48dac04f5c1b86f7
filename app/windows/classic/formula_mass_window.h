#pragma once
// "Formula Mass": the molar mass, composition and working of a formula as it is typed, under
// the exam convention in use.

#include <logic/formula/formula_mass.h>
#include <windows/common/layout_window.h>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace titrava {

class FormulaMassWindow : public LayoutWindow {
    Q_OBJECT
public:
    FormulaMassWindow(const WindowServices& services, QWidget* owner);

signals:
    // "Use this molar mass": the molar mass in the region's form.
    void molarMassChosen(const QString& molarMass);
    // A formula was weighed; its working is the history's newest.
    void workingRecorded();

private:
    // The controls, each also named (objectName).
    struct Controls {
        QLabel* formulaCaption = nullptr;
        QLineEdit* formulaField = nullptr;
        QLabel* formulaLabel = nullptr;  // as printed
        QLabel* molarMassCaption = nullptr;
        QLabel* molarMassLabel = nullptr;  // "58.44 g/mol"
        QLabel* errorLabel = nullptr;
        QTableWidget* compositionTable = nullptr;
        QLabel* workingCaption = nullptr;
        QPlainTextEdit* workingText = nullptr;  // names the convention
        QPushButton* useMolarMassButton = nullptr;
        QPushButton* copyResultButton = nullptr;
        QPushButton* copyTableButton = nullptr;
    };

    void buildLayout();
    void setTexts() override;
    void raised(bool opening) override;
    void compute();
    void showResult(const FormulaMass& mass);
    void clearResult();
    void goToError();
    void copyResult();
    void copyTable();
    // The result shown, null when there is none.
    const FormulaMass* shownMass() const;

    Controls ui_;
    // Of the field as it reads now; nothing for an empty field.
    std::optional<Result<FormulaMass>> result_;
};

}  // namespace titrava
