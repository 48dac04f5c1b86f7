// The main window's design: every place and size in twips, as drawn.
#include <titrava/windows/caption_fit.h>
#include <titrava/windows/controls.h>
#include <titrava/windows/main_window.h>
#include <titrava/windows/tab_strip.h>
#include <titrava/windows/twips.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace titrava {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kWebAddress = QStringLiteral("www.titrava.example.org");

QLabel* addResultLabel(QWidget* page, const QString& caption, Box box, const QString& toolTip)
{
    QLabel* label = addLabel(page, caption, box, Qt::AlignHCenter);
    setControlFont(label, kArial, 14.25, true);
    label->setToolTip(toolTip);
    return label;
}

}  // namespace

void MainWindow::buildLayout()
{
    setWindowTitle(QStringLiteral("Titrava"));
    auto* client = new QWidget(this);
    setDefaultFont(client);
    setTwipsSize(client, kClientWidth, kClientHeight);
    setCentralWidget(client);

    ui_.tabs = named("SSTab1", new TabStrip(client));
    placeTwips(ui_.tabs, 0, 0, 6015, 2535);
    buildMassPage(ui_.tabs->addPage(QStringLiteral("What mass of compound is needed? ")));
    buildConcentrationPage(ui_.tabs->addPage(QStringLiteral("The concentration calculator")));
    buildAboutPage(ui_.tabs->addPage(QStringLiteral("About ")));

    ui_.titleLabel =
        named("Label1", addLabel(client, QStringLiteral("Titrava"), {480, 2640, 3615, 495}));
    setControlFont(ui_.titleLabel, QStringLiteral("Times New Roman"), 24);
    setForeColor(ui_.titleLabel, rgb(0, 64, 64));
    ui_.webAddressLabel = named("Label18", addLabel(client, kWebAddress, {840, 3120, 2655, 255}));
    setForeColor(ui_.webAddressLabel, rgb(0, 0, 192));
    ui_.quitButton =
        named("Command9", addButton(client, QStringLiteral("Quit"), {4800, 2760, 1095, 495}));

    ui_.molarMassFrame = named(
        "Frame1", addFrame(client, QStringLiteral("Molar mass assistant"), {120, 3480, 5775, 735}));
    setForeColor(ui_.molarMassFrame, rgb(128, 0, 0));
    ui_.elementsButton = named("Command3", addButton(ui_.molarMassFrame, QStringLiteral("Elements"),
                                                     {120, 240, 2175, 375}));
    ui_.clearButton = named(
        "Command5", addButton(ui_.molarMassFrame, QStringLiteral("Clear"), {3960, 240, 1695, 375}));
    setControlFont(ui_.clearButton, QStringLiteral("MS Sans Serif"), 8.25, true);

    ui_.dataBookFrame = named(
        "Frame3", addFrame(client, QStringLiteral("Chemist's Data Book"), {120, 4200, 5775, 735}));
    setForeColor(ui_.dataBookFrame, rgb(128, 0, 0));
    ui_.periodicTableButton =
        named("Command6", addButton(ui_.dataBookFrame, QStringLiteral("Periodic Table of Elements"),
                                    {120, 240, 2175, 375}));

    auto* statusBar = new QStatusBar(client);
    statusBar->setSizeGripEnabled(false);
    placeTwips(statusBar, 0, kClientHeight - 375, kClientWidth, 375);
    ui_.statusText = named("StatusBar1", new QLabel(statusBar));
    statusBar->addWidget(ui_.statusText, 1);

    // Drawn over the right-hand part of the status bar band, as designed.
    ui_.showTipsBox = named("chkLoadTipsAtStartup",
                            addCheckBox(client, QStringLiteral("&Show Chemists at Startup"),
                                        {3360, 5160, 2535, 315}, true));
    ui_.showTipsBox->raise();
    buildMenus();
    ui_.tabs->growRowToFit();
    fitCaptions(this);
    ui_.massPage.molarMassField->setFocus();
}

void MainWindow::buildMassPage(QWidget* page)
{
    addLabel(page, QStringLiteral("Molar mass /g mol"), {480, 480, 1575, 255}, Qt::AlignRight);
    addExponent(page, QStringLiteral(" -1"), 2040, 360);
    ui_.massPage.molarMassField =
        named("Text1", addTextBox(page, {2400, 480, 2175, 285},
                                  QStringLiteral("Enter the molar mass of the compound")));
    addLabel(page, QStringLiteral("Concentration /mol dm"), {120, 960, 1935, 255}, Qt::AlignRight);
    addExponent(page, QStringLiteral("-3"), 2040, 840);
    ui_.massPage.concentrationField =
        named("Text2", addTextBox(page, {2400, 960, 2175, 285},
                                  QStringLiteral("Enter here the concentration you need")));
    addLabel(page, QStringLiteral("Volume of solution /ml"), {240, 1440, 1815, 255},
             Qt::AlignRight);
    ui_.massPage.volumeField =
        named("Text3",
              addTextBox(page, {2400, 1440, 2175, 285},
                         QStringLiteral("Enter here the volume of the solution you want to make")));
    ui_.massPage.massNeededButton =
        named("Command1", addButton(page, QStringLiteral("What mass of compound do I need?"),
                                    {120, 1800, 2055, 615}));
    ui_.massPage.massLabel = named(
        "Label7",
        addResultLabel(page, QStringLiteral("0.00000g"), {2400, 1920, 2175, 375},
                       QStringLiteral("The mass of the compound will be computed and shown here")));
    setForeColor(ui_.massPage.massLabel, rgb(192, 192, 192));
    setBackColor(ui_.massPage.massLabel, rgb(0, 64, 64));
}

void MainWindow::buildConcentrationPage(QWidget* page)
{
    addLabel(page, QStringLiteral("Molar mass /g mol"), {480, 480, 1575, 255}, Qt::AlignRight);
    addExponent(page, QStringLiteral("-1"), 2040, 360);
    ui_.concentrationPage.molarMassField =
        named("Text4", addTextBox(page, {2400, 480, 2175, 285},
                                  QStringLiteral("Enter the molar mass of the compound (gramme)")));
    addLabel(page, QStringLiteral("Mass of compound /g"), {360, 960, 1695, 255}, Qt::AlignRight);
    ui_.concentrationPage.massField = named(
        "Text5",
        addTextBox(
            page, {2400, 960, 2175, 285},
            QStringLiteral("Enter the mass of the compound you are dissolving in water (gramme)")));
    addLabel(page, QStringLiteral("Volume of solution /ml"), {360, 1440, 1695, 255},
             Qt::AlignRight);
    ui_.concentrationPage.volumeField = named(
        "Text6",
        addTextBox(page, {2400, 1440, 2175, 285},
                   QStringLiteral("Enter here the volume of water you are using (milliliter)")));
    ui_.concentrationPage.concentrationButton =
        named("Command2",
              addButton(page, QStringLiteral("Compute the concentration"), {120, 1800, 2055, 615}));
    ui_.concentrationPage.concentrationLabel =
        named("Label13", addResultLabel(page, QStringLiteral("0.0000"), {2400, 1920, 2055, 375},
                                        QStringLiteral("Concentration")));
    setForeColor(ui_.concentrationPage.concentrationLabel, kSysWindowBackground);
    setBackColor(ui_.concentrationPage.concentrationLabel, rgb(64, 64, 0));
    QLabel* unit = addLabel(page, QStringLiteral("mol dm"), {4560, 2040, 0, 0});
    setControlFont(unit, kArial, 9.75);
    unit->adjustSize();  // in its own font
    addExponent(page, QStringLiteral("-3"), 5160, 1920);
}

void MainWindow::buildAboutPage(QWidget* page)
{
    ui_.versionFrame = named("Frame2", addFrame(page, QString(), {240, 360, 5535, 1935}));
    setControlFont(ui_.versionFrame, kArial, 9.75, true);
    const auto info = [this](const QString& text, Box box, std::uint32_t colour, bool sized) {
        // Sized in its own font, not in the frame's bold one, which the page needs only later.
        QLabel* label = addLabel(ui_.versionFrame, text, sized ? Box{box.x, box.y, 15, 15} : box);
        setDefaultFont(label);
        if (sized)
            moveTwips(label, box.x, box.y);
        else
            label->setWordWrap(true);
        setForeColor(label, colour);
        return label;
    };
    const std::uint32_t black = rgb(0, 0, 0);
    info(QStringLiteral(" Released 2002-02-23"), {3240, 1200, 0, 0}, rgb(192, 0, 0), true);
    info(QStringLiteral("Titrava Version 2.2"), {120, 1200, 0, 0}, rgb(192, 0, 0), true);
    info(QStringLiteral("Titrava is free for use in schools and colleges. Updates and more "
                        "chemistry tools are on its web site:"),
         {120, 360, 5295, 615}, black, false);
    info(kWebAddress, {1440, 840, 0, 0}, rgb(0, 0, 192), true);
    info(QStringLiteral("Written by the Titrava team"), {120, 1560, 0, 0}, black, true);
    info(QStringLiteral("titrava@example.org"), {3240, 1560, 0, 0}, rgb(0, 0, 255), true);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    ui_.exitAction = named("mnuExit", file->addAction(QStringLiteral("E&xit")));
    QMenu* view = named("mnuView", menuBar()->addMenu(tr("&View")));
    ui_.zoomInAction = named("mnuZoomIn", view->addAction(tr("Zoom &In")));
    ui_.zoomInAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ui_.zoomOutAction = named("mnuZoomOut", view->addAction(tr("Zoom &Out")));
    ui_.zoomOutAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ui_.actualSizeAction = named("mnuActualSize", view->addAction(tr("&Actual Size")));
    ui_.actualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    ui_.massCalculatorAction =
        named("mnuMassCalc", tools->addAction(QStringLiteral("&Mass Calculator")));
    ui_.elementDataAction =
        named("mnuElementData", tools->addAction(QStringLiteral("&Elements Data")));
    tools->addSeparator();
    ui_.formulaMassAction =
        named("mnuFormulaMass", tools->addAction(QStringLiteral("&Formula Mass...")));
    ui_.formulaMassAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    ui_.showWorkingAction =
        named("mnuShowWorking", tools->addAction(QStringLiteral("Show &Working")));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    ui_.aboutAction = named("mnuAbout", help->addAction(QStringLiteral("About")));
    // The menus grow with the windows, for the back of the room.
    setDesignFont(menuBar(), menuBar()->font());
    for (QMenu* menu : {file, view, tools, help})
        setDesignFont(menu, menu->font());
    showZoomChoices();
}

void MainWindow::showZoomChoices()
{
    ui_.zoomInAction->setEnabled(services_.zoom.canZoomIn());
    ui_.zoomOutAction->setEnabled(services_.zoom.canZoomOut());
    ui_.actualSizeAction->setEnabled(services_.zoom.canZoomOut());
}

}  // namespace titrava
