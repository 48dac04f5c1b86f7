#include <titrava/windows/working_window.h>

#include <titrava/logic/working_history.h>
#include <titrava/windows/controls.h>
#include <titrava/windows/text_bridge.h>
#include <titrava/windows/twips.h>
#include <titrava/windows/window_front.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace titrava {

WorkingWindow::WorkingWindow(const WindowServices& services, QWidget* owner)
    : QWidget(owner, Qt::Window), services_(services)
{
    setObjectName(QStringLiteral("frmWorking"));
    buildLayout();
    services_.zoom.follow(this);
    connect(ui_.copyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(qtText(services_.working.text())); });
}

void WorkingWindow::buildLayout()
{
    setWindowTitle(QStringLiteral("Working"));
    decideZoom(this, 8400, 4695);
    setDefaultFont(this);
    setTwipsSize(this, 8400, 4695);
    setWindowPlace(this, 900, 1200);
    addLabel(this, QStringLiteral("The last calculation:"), {120, 120, 3000, 255});
    ui_.lastLabel = named("lblLast", addLabel(this, QString(), {120, 420, 8160, 855}));
    ui_.lastLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlFont(ui_.lastLabel, QStringLiteral("Arial"), 9.75, true);
    addLabel(this, QStringLiteral("This run's calculations, newest first:"),
             {120, 1380, 4000, 255});
    ui_.historyText = named("txtHistory", new QPlainTextEdit(this));
    placeTwips(ui_.historyText, 120, 1680, 8160, 2400);
    ui_.historyText->setReadOnly(true);
    ui_.copyButton =
        named("cmdCopy", addButton(this, QStringLiteral("&Copy"), {6600, 4200, 1680, 375}));
}

void WorkingWindow::showAndRaise()
{
    refresh();
    bringToFront(this);
}

void WorkingWindow::refresh()
{
    const WorkingHistory& history = services_.working;
    if (const Working* last = history.last())
        ui_.lastLabel->setText(qtText(calculatorName(last->calculator)) + QLatin1Char('\n') +
                               qtText(last->text()));
    else
        ui_.lastLabel->setText(QStringLiteral("No calculation yet."));
    ui_.historyText->setPlainText(qtText(history.text()));
    ui_.copyButton->setEnabled(!history.empty());
}

}  // namespace titrava
