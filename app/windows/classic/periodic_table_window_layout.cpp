// The periodic table window's design: every place and size in twips, as drawn.
#include <logic/elements/element_symbols.h>
#include <windows/classic/periodic_table_window.h>
#include <windows/common/arrow_key_grid.h>
#include <windows/common/caption_fit.h>
#include <windows/common/controls.h>
#include <windows/common/twips.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace titrava {

namespace {

constexpr int kButtonSize = 375;
constexpr int kLanthanideY = 3120;
constexpr int kActinideY = 3480;

constexpr int columnX(int column)
{
    return 240 + 360 * (column - 1);
}
constexpr int rowY(int row)
{
    return 480 + 360 * (row - 1);
}

struct Cell {
    int column;
    int y;
};

// Where element n sits: its column and the y of its row.
constexpr Cell elementCell(int n)
{
    if (n == 1)
        return {1, rowY(1)};
    if (n == 2)
        return {18, rowY(1)};
    if (n <= 4)
        return {n - 2, rowY(2)};
    if (n <= 10)
        return {n + 8, rowY(2)};
    if (n <= 12)
        return {n - 10, rowY(3)};
    if (n <= 18)
        return {n, rowY(3)};
    if (n <= 36)
        return {n - 18, rowY(4)};
    if (n <= 54)
        return {n - 36, rowY(5)};
    if (n <= 56)
        return {n - 54, rowY(6)};
    if (n <= 71)
        return {n - 53, kLanthanideY};
    if (n <= 86)
        return {n - 68, rowY(6)};
    if (n <= 88)
        return {n - 86, rowY(7)};
    if (n <= 103)
        return {n - 85, kActinideY};
    return {n - 100, rowY(7)};
}

// The y of the group number label: just above the group's topmost element.
constexpr int groupLabelY(int group)
{
    if (group == 1 || group == 18)
        return rowY(1) - 240;
    if (group >= 3 && group <= 12)
        return rowY(4) - 240;
    return rowY(2) - 240;
}

}  // namespace

void PeriodicTableWindow::buildLayout()
{
    decideZoom(this, 7335, 4515);
    setDefaultFont(this);
    setTwipsSize(this, 7335, 4515);
    ui_.frame = named("Frame1", addFrame(this, QString(), {0, 0, 7335, 4095}));
    buildElementButtons();
    buildNumberLabels();
    buildModeControls();
}

void PeriodicTableWindow::buildElementButtons()
{
    for (int n = 1; n <= kElementCount; ++n) {
        const Cell cell = elementCell(n);
        const QString symbol = QString::fromLatin1(elementSymbol(n).data(),
                                                   static_cast<qsizetype>(elementSymbol(n).size()));
        QPushButton* button =
            addButton(ui_.frame, symbol, {columnX(cell.column), cell.y, kButtonSize, kButtonSize});
        button->setObjectName(QStringLiteral("Command1(%1)").arg(n));
        ui_.elementButtons[static_cast<std::size_t>(n)] = button;
    }
    new ArrowKeyGrid(this, {ui_.elementButtons.begin() + 1, ui_.elementButtons.end()});
}

void PeriodicTableWindow::buildNumberLabels()
{
    for (int k = 0; k < 18; ++k) {
        QLabel* label = addLabel(ui_.frame, QString::number(k + 1),
                                 {columnX(k + 1), groupLabelY(k + 1), 375, 255}, Qt::AlignHCenter);
        setForeColor(label, rgb(128, 0, 0));
        label->setObjectName(QStringLiteral("Label5(%1)").arg(k));
        ui_.groupLabels[static_cast<std::size_t>(k)] = label;
    }
    for (int k = 0; k < 7; ++k) {
        QLabel* label = addLabel(ui_.frame, QString::number(k + 1), {6720, 600 + 360 * k, 375, 255},
                                 Qt::AlignHCenter);
        setForeColor(label, rgb(0, 0, 192));
        label->setObjectName(QStringLiteral("Label6(%1)").arg(k));
        ui_.periodLabels[static_cast<std::size_t>(k)] = label;
    }
}

void PeriodicTableWindow::buildModeControls()
{
    ui_.clearButton = named("Command2", addButton(ui_.frame, QString(), {1800, 240, 1935, 375}));
    ui_.selectedCaption = named("Label2", addLabel(ui_.frame, QString(), {1800, 720, 1095, 255}));
    ui_.selectedLabel =
        named("Label1", addLabel(ui_.frame, QString(), {2520, 720, 1215, 255}, Qt::AlignRight));
    ui_.totalCaption = named("Label3", addLabel(ui_.frame, QString(), {1800, 960, 1095, 255}));
    ui_.totalLabel =
        named("Label4", addLabel(ui_.frame, QString(), {2520, 960, 1215, 255}, Qt::AlignRight));
    ui_.waterButton = named("Command3", addButton(ui_.frame, QString(), {240, 3120, 855, 735}));
    // Beneath "Total:", in the strip the group numbers leave free.
    ui_.formulaLabel = named("lblFormula", addLabel(ui_.frame, QString(), {1800, 1155, 2655, 180}));
    ui_.formulaLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlFont(ui_.formulaLabel, QStringLiteral("Arial"), 7.5);
}

}  // namespace titrava
