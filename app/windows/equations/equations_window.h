#pragma once
// "Equations": an equation balanced as it is typed, and the reacting quantities of the amounts
// the user gives its species, under the exam convention in use.

#include <logic/equations/equation.h>
#include <logic/equations/reacting_quantities.h>
#include <windows/common/layout_window.h>

#include <QString>
#include <map>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace titrava {

class EquationsWindow : public LayoutWindow {
    Q_OBJECT
public:
    EquationsWindow(const WindowServices& services, QWidget* owner);

private:
    enum Column : int {
        SpeciesColumn,
        CoefficientColumn,
        MolarMassColumn,
        SideColumn,
        AmountColumn,  // the one the user types in
        RoleColumn,
        MolesColumn,
        MassColumn,
        VolumeColumn,
        LeftOverColumn,
        ColumnCount
    };

    // The controls, each also named (objectName).
    struct Controls {
        QLabel* equationPrompt = nullptr;
        QLineEdit* equationField = nullptr;
        QLabel* balancedLabel = nullptr;  // the equation as printed
        QLabel* equationError = nullptr;  // why it does not balance, and where
        QLabel* conventionLabel = nullptr;
        QLabel* speciesPrompt = nullptr;
        QTableWidget* speciesTable = nullptr;  // one row per species; the amounts are typed here
        QLabel* productPrompt = nullptr;
        QComboBox* productChoice = nullptr;  // for the atom economy and the yield
        QLabel* actualPrompt = nullptr;
        QLineEdit* actualMassField = nullptr;
        QLabel* resultsLabel = nullptr;   // the answers, one a line
        QLabel* reactionError = nullptr;  // why the amounts give no answer
        QLabel* workingPrompt = nullptr;
        QPlainTextEdit* workingText = nullptr;
        QPushButton* copyButton = nullptr;
    };

    void buildLayout();
    void buildSpeciesTable();
    // Places the controls built: the equation and its species above, the answers beside their
    // working below.
    void arrange();
    void colourErrors();
    void followPalette() override { colourErrors(); }
    // Every text of the window, for the language and the convention in use.
    void setTexts() override;
    void raised(bool opening) override;
    void balance();
    // The species table and the product choice for the equation balanced now.
    void showSpecies();
    void react();
    void showRows();
    void goToError();
    void copyReport();
    void rememberAmount(int row);
    ReactionSettings settings();

    Controls ui_;
    // Of the field as it reads now; nothing for an empty field.
    std::optional<Result<BalancedEquation>> balanced_;
    // Of the amounts as they read now; nothing when none is given.
    std::optional<Result<ReactingQuantities>> quantities_;
    // The amounts typed, by species as written, kept while the equation is edited.
    std::map<std::string, QString> amounts_;
    QString product_;       // the product chosen, as written, kept the same way
    bool filling_ = false;  // the table is being filled, not edited
};

}  // namespace titrava
