#include <windows/classic/formula_mass_window.h>

#include <logic/formula/convention_mass.h>
#include <logic/formula/formula_mass.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace titrava {

namespace {

QTableWidgetItem* cell(const std::string& text, bool number)
{
    auto* item = new QTableWidgetItem(qtText(text));
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

}  // namespace

FormulaMassWindow::FormulaMassWindow(const WindowServices& services, QWidget* owner)
    : LayoutWindow(services, owner, "frmFormulaMass")
{
    buildLayout();
    setTexts();
    services_.zoom.follow(this);
    connect(ui_.formulaField, &QLineEdit::textChanged, this, &FormulaMassWindow::compute);
    connect(ui_.formulaField, &QLineEdit::returnPressed, this, &FormulaMassWindow::goToError);
    connect(ui_.useMolarMassButton, &QPushButton::clicked, this, [this] {
        if (const FormulaMass* mass = shownMass())
            emit molarMassChosen(qtText(mass->molarMassText));
    });
    connect(ui_.copyResultButton, &QPushButton::clicked, this, &FormulaMassWindow::copyResult);
    connect(ui_.copyTableButton, &QPushButton::clicked, this, &FormulaMassWindow::copyTable);
    // Another convention weighs the formula afresh.
    connect(&services_.conventions, &ConventionChoice::changed, this, &FormulaMassWindow::compute);
}

void FormulaMassWindow::raised(bool /*opening*/)
{
    ui_.formulaField->setFocus();
}

void FormulaMassWindow::compute()
{
    const QString text = ui_.formulaField->text();
    clearResult();
    // An empty field is no error yet: the pupil has not started.
    if (text.trimmed().isEmpty())
        return;
    if (cutAtLimit(text, ui_.formulaField->maxLength())) {
        ui_.errorLabel->setText(cutAtLimitText(ui_.formulaField->maxLength()));
        return;
    }
    result_ = computeFormulaMass(services_.m, plainText(text), regionalDecimalSeparator(),
                                 services_.conventions.current());
    if (*result_)
        showResult(**result_);
    else
        ui_.errorLabel->setText(refusalText(columnMessage(result_->failure())));
}

void FormulaMassWindow::clearResult()
{
    ui_.formulaLabel->clear();
    result_.reset();
    ui_.molarMassLabel->clear();
    ui_.errorLabel->clear();
    ui_.compositionTable->setRowCount(0);
    ui_.workingText->clear();
    for (QPushButton* button : {ui_.useMolarMassButton, ui_.copyResultButton, ui_.copyTableButton})
        button->setEnabled(false);
}

void FormulaMassWindow::showResult(const FormulaMass& mass)
{
    ui_.formulaLabel->setText(qtText(mass.formula.printed));
    ui_.molarMassLabel->setText(tr("%1 g/mol").arg(qtText(mass.molarMassText)));
    ui_.compositionTable->setRowCount(static_cast<int>(mass.rows.size()));
    int row = 0;
    for (const CompositionRow& r : mass.rows) {
        const std::string cells[] = {r.symbol,         r.name,     std::to_string(r.atoms),
                                     r.atomicMassText, r.massText, r.percentText};
        for (int column = 0; column < 6; ++column)
            ui_.compositionTable->setItem(row, column, cell(cells[column], column >= 2));
        ++row;
    }
    for (QPushButton* button : {ui_.useMolarMassButton, ui_.copyResultButton, ui_.copyTableButton})
        button->setEnabled(true);
    Working working = formulaMassWorking(mass, services_.conventions.current());
    ui_.workingText->setPlainText(qtText(working.text()));
    services_.working.revise(std::move(working));
    emit workingRecorded();
}

const FormulaMass* FormulaMassWindow::shownMass() const
{
    return result_ && *result_ ? &result_->value() : nullptr;
}

void FormulaMassWindow::goToError()
{
    // Every character read before an error is one UTF-16 unit, so columns match.
    if (result_ && !*result_)
        ui_.formulaField->setCursorPosition(static_cast<int>(result_->failure().column) - 1);
}

void FormulaMassWindow::copyResult()
{
    if (const FormulaMass* mass = shownMass())
        QGuiApplication::clipboard()->setText(qtText(molarMassLine(mass->formula.printed, *mass)));
}

void FormulaMassWindow::copyTable()
{
    if (const FormulaMass* mass = shownMass())
        QGuiApplication::clipboard()->setText(qtText(compositionTable(*mass, TableLayout::Tabs)));
}

}  // namespace titrava
