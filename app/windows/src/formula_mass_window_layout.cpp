// The Formula Mass window's layout, in twips like the designed windows.
#include <titrava/logic/formula_mass.h>
#include <titrava/windows/controls.h>
#include <titrava/windows/formula_mass_window.h>
#include <titrava/windows/text_bridge.h>
#include <titrava/windows/twips.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace titrava {

void FormulaMassWindow::buildLayout()
{
    setWindowTitle(QStringLiteral("Formula Mass"));
    decideZoom(this, 7200, 4695);
    setDefaultFont(this);
    setTwipsSize(this, 7200, 4695);
    setWindowPlace(this, 600, 900);

    QLabel* prompt = addLabel(this, QStringLiteral("&Formula:"), {120, 165, 1095, 255});
    ui_.formulaField = named("txtFormula", addTextBox(this, {1200, 120, 3615, 315},
                                                      QStringLiteral("Type a formula: NaCl, "
                                                                     "Pb(NO3)2, CuSO4.5H2O")));
    prompt->setBuddy(ui_.formulaField);
    ui_.formulaLabel = named("lblFormula", addLabel(this, QString(), {1200, 525, 5880, 420}));
    setControlFont(ui_.formulaLabel, QStringLiteral("Times New Roman"), 15.75);

    addLabel(this, QStringLiteral("Molar mass:"), {120, 1035, 1095, 255});
    ui_.molarMassLabel = named("lblMolarMass", addLabel(this, QString(), {1200, 1005, 3615, 315}));
    setControlFont(ui_.molarMassLabel, QStringLiteral("Arial"), 11.25, true);
    ui_.errorLabel = named("lblError", addLabel(this, QString(), {1200, 1365, 5880, 255}));
    setForeColor(ui_.errorLabel, rgb(192, 0, 0));

    ui_.compositionTable = named("grdComposition", new QTableWidget(0, 6, this));
    placeTwips(ui_.compositionTable, 120, 1680, 6960, 2400);
    QStringList headings;
    for (std::string_view heading : kCompositionHeadings)
        headings.append(qtText(heading));
    ui_.compositionTable->setHorizontalHeaderLabels(headings);
    ui_.compositionTable->verticalHeader()->hide();
    ui_.compositionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every heading whole; the name takes what is left.
    ui_.compositionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_.compositionTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    ui_.useMolarMassButton =
        named("cmdUseMolarMass",
              addButton(this, QStringLiteral("&Use this molar mass"), {120, 4200, 2295, 375}));
    ui_.copyResultButton = named(
        "cmdCopyResult", addButton(this, QStringLiteral("Copy &result"), {2520, 4200, 2175, 375}));
    ui_.copyTableButton = named(
        "cmdCopyTable", addButton(this, QStringLiteral("Copy &table"), {4800, 4200, 2280, 375}));
}

}  // namespace titrava
