#include <windows/classic/working_window.h>

#include <logic/solutions/working_history.h>
#include <windows/common/controls.h>
#include <windows/common/text_bridge.h>
#include <windows/common/twips.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace titrava {

WorkingWindow::WorkingWindow(const WindowServices& services, QWidget* owner)
    : LayoutWindow(services, owner, "frmWorking")
{
    buildLayout();
    setTexts();
    services_.zoom.follow(this);
    connect(ui_.copyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(qtText(services_.working.text())); });
}

void WorkingWindow::buildLayout()
{
    decideZoom(this, 8400, 5295);
    setDefaultFont(this);
    setTwipsSize(this, 8400, 5295);
    setWindowPlace(this, 900, 1200);
    ui_.lastCaption = addLabel(this, QString(), {120, 120, 3000, 255});
    // A formula's working has a line per element: it wraps, and scrolls when it is longer.
    auto* lastArea = named("scrLast", new QScrollArea(this));
    placeTwips(lastArea, 120, 420, 8160, 1455);
    lastArea->setFrameShape(QFrame::NoFrame);
    lastArea->setWidgetResizable(true);
    lastArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_.lastLabel = named("lblLast", new QLabel);
    ui_.lastLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_.lastLabel->setWordWrap(true);
    setControlFont(ui_.lastLabel, QStringLiteral("Arial"), 9.75, true);
    lastArea->setWidget(ui_.lastLabel);
    ui_.historyCaption = addLabel(this, QString(), {120, 1980, 4000, 255});
    ui_.historyText = named("txtHistory", new QPlainTextEdit(this));
    placeTwips(ui_.historyText, 120, 2280, 8160, 2400);
    ui_.historyText->setReadOnly(true);
    ui_.copyButton = named("cmdCopy", addButton(this, QString(), {6600, 4800, 1680, 375}));
}

void WorkingWindow::setTexts()
{
    setWindowTitle(tr("Working"));
    ui_.lastCaption->setText(tr("The last calculation:"));
    ui_.historyCaption->setText(tr("This run's calculations, newest first:"));
    ui_.copyButton->setText(tr("&Copy"));
    refresh();
}

void WorkingWindow::raised(bool /*opening*/)
{
    refresh();
}

void WorkingWindow::refresh()
{
    const WorkingHistory& history = services_.working;
    if (const Working* last = history.last())
        ui_.lastLabel->setText(qtText(calculatorName(last->calculator)) + QLatin1Char('\n') +
                               qtText(last->text()));
    else
        ui_.lastLabel->setText(tr("No calculation yet."));
    ui_.historyText->setPlainText(qtText(history.text()));
    ui_.copyButton->setEnabled(!history.empty());
}

}  // namespace titrava
