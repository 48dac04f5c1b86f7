#include <windows/program/program.h>

#include <logic/elements/element_loader.h>
#include <windows/charts/chart_library.h>
#include <windows/classic/about_box.h>
#include <windows/classic/data_table_window.h>
#include <windows/classic/formula_mass_window.h>
#include <windows/classic/main_window.h>
#include <windows/classic/periodic_table_window.h>
#include <windows/classic/tip_window.h>
#include <windows/classic/working_window.h>
#include <windows/common/extras.h>
#include <windows/common/help_files.h>
#include <windows/common/help_topic.h>
#include <windows/common/program_title.h>
#include <windows/common/text_bridge.h>
#include <windows/common/window_front.h>
#include <windows/equations/equations_window.h>
#include <windows/explorer/element_explorer_window.h>
#include <windows/settings/settings_window.h>
#include <windows/titration/titration_window.h>

#include <QApplication>
#include <QFile>
#include <QLocale>

namespace titrava {

Program::Program(Module1& m, ProgramSetup setup)
    : setup_(std::move(setup)),
      language_(setup_.programDir),
      massCalc_(m),
      conventions_(setup_.programDir),
      services_{m,
                setting_,
                setup_.messages ? *setup_.messages : qtMessages_,
                setup_.launcher ? *setup_.launcher : detachedLauncher_,
                setup_.keys,
                setup_.sysInfo,
                setup_.programDir,
                massCalc_,
                working_,
                conventions_,
                zoom_,
                setup_.saveFiles ? setup_.saveFiles : &fileDialog_},
      periodicTable_([this] {
          // The periodic table's load step: the table is read on the run's first need of it.
          if (!readElementTable())
              mainWindow_->setStatusText(qtText(phaseText(LoadPhase::Ready)));
          countTableCreation(services_.m);
          return new PeriodicTableWindow(services_);
      }),
      tipWindow_([this] { return new TipWindow(services_, mainWindow_.get()); }),
      aboutBox_([this] { return new AboutBox(services_, mainWindow_.get()); }),
      dataTable_([this] {
          return new DataTableWindow(services_, setup_.chartLibrary.isEmpty()
                                                    ? ChartLibrary::besideProgram()
                                                    : setup_.chartLibrary);
      }),
      formulaMassWindow_([this] {
          readElementTable();
          return new FormulaMassWindow(services_, mainWindow_.get());
      }),
      workingWindow_([this] { return new WorkingWindow(services_, mainWindow_.get()); }),
      elementExplorer_([this] {
          readElementTable();
          return new ElementExplorerWindow(
              services_,
              setup_.chartLibrary.isEmpty() ? ChartLibrary::besideProgram() : setup_.chartLibrary,
              mainWindow_.get());
      }),
      equationsWindow_([this] {
          readElementTable();
          return new EquationsWindow(services_, mainWindow_.get());
      }),
      titrationWindow_([this] {
          // The table weighs the formulas of the analyte and of a primary standard.
          readElementTable();
          return new TitrationWindow(services_,
                                     setup_.chartLibrary.isEmpty() ? ChartLibrary::besideProgram()
                                                                   : setup_.chartLibrary,
                                     mainWindow_.get());
      }),
      settingsWindow_([this] { return new SettingsWindow(services_, mainWindow_.get()); }),
      helpWindow_([this]() -> ManualWindow* {
          const Extras* module = extras();
          return module == nullptr ? nullptr
                                   : module->manualWindow(
                                         standardHelpFiles(setup_.programDir, {currentLanguage()}));
      })
{}

Program::~Program() = default;

void Program::start()
{
    language_.apply(startLanguage(systemLanguages()));
    zoom_.restore();
    helpKey_ = std::make_unique<HelpKeyFilter>();
    QObject::connect(helpKey_.get(), &HelpKeyFilter::helpRequested, helpKey_.get(),
                     [this](const QStringList& topics) { showManual(topics); });
    QCoreApplication::instance()->installEventFilter(helpKey_.get());
    mainWindow_ = std::make_unique<MainWindow>(services_);
    connectWindows(*mainWindow_);
    // Shown before its load step opens the tip window, so that nothing delays it on screen.
    bringToFront(mainWindow_.get());
    mainWindow_->load();
}

namespace {

// The load's phases and its busy pointer, on the main window's status bar.
class StatusBarObserver final : public LoadObserver {
public:
    explicit StatusBarObserver(MainWindow& window) : window_(window) {}
    void phase(LoadPhase, std::string_view statusText) override
    {
        window_.setStatusText(qtText(statusText));
    }
    void busy(bool on) override { window_.setBusy(on); }

private:
    MainWindow& window_;
};

}  // namespace

bool Program::readElementTable()
{
    if (tableRead_)
        return false;
    tableRead_ = true;
    StatusBarObserver observer(*mainWindow_);
    const QString file = services_.dataFile(QStringLiteral("elements.dat"));
    const Result<void> read =
        loadElementFile(std::filesystem::path(QFile::encodeName(file).toStdString()), services_.m,
                        &observer, regionalDecimalSeparator());
    if (!read) {
        const QString told = qtText(read.failure().message);
        mainWindow_->showTableLoadFailure(
            told.section(QLatin1Char('\n'), 0, 0),
            QCoreApplication::translate("Program",
                                        "The element data could not be loaded completely.\n%1")
                .arg(qtText(loadFailureText(plainText(file), read.failure()))));
    }
    return true;
}

// Every connection between the windows, window by window. The main window's are made at once;
// those of a window created on first use are made each time it is created, before its load
// step.
void Program::connectWindows(MainWindow& main)
{
    QObject::connect(&main, &MainWindow::quitRequested, &main, [this] { quit(); });
    QObject::connect(&main, &MainWindow::tipsAtStartupChanged, &main,
                     [this, &main](bool on) { main.showTipsAtStartup(storeSetting(on, main)); });
    // The calculator owns what the molar mass fields read, for undo to bring it back.
    QObject::connect(&main, &MainWindow::molarMassFieldsEdited, &main,
                     [this](const QString& massNeeded, const QString& concentration) {
                         massCalc_.setFields(plainText(massNeeded), plainText(concentration));
                     });

    QObject::connect(&main, &MainWindow::tipWindowRequested, &main, [this] {
        if (TipWindow* tip = tipWindow_.get())
            bringToFront(tip);
    });
    tipWindow_.setWiring([this, &main](TipWindow& tip) {
        QObject::connect(&main, &MainWindow::tipsAtStartupConfirmed, &tip,
                         &TipWindow::setShowAtStartup);
        QObject::connect(&tip, &TipWindow::showAtStartupChanged, &tip,
                         [this, &tip](bool on) { tip.setShowAtStartup(storeSetting(on, tip)); });
    });

    QObject::connect(&main, &MainWindow::massCalculatorRequested, &main, [this] {
        if (PeriodicTableWindow* table = periodicTable_.get())
            table->showIn(TableMode::MassCalculator);
    });
    QObject::connect(&main, &MainWindow::propertiesViewerRequested, &main, [this] {
        if (PeriodicTableWindow* table = periodicTable_.get())
            table->showIn(TableMode::Properties);
    });
    QObject::connect(&main, &MainWindow::molarMassClearRequested, &main, [this] {
        if (PeriodicTableWindow* table = periodicTable_.get())
            table->clearCalculator();
    });
    periodicTable_.setWiring([this, &main](PeriodicTableWindow& table) {
        QObject::connect(&table, &PeriodicTableWindow::molarMassFieldsChanged, &main,
                         &MainWindow::showMolarMassFields);
        QObject::connect(&table, &PeriodicTableWindow::calculatorCleared, &main,
                         &MainWindow::clearInputFields);
        QObject::connect(&table, &PeriodicTableWindow::elementPropertiesRequested, &table,
                         [this](std::int16_t n) { showElementProperties(n); });
        QObject::connect(&table, &PeriodicTableWindow::workingRecorded, &table,
                         [this] { refreshWorking(); });
    });

    dataTable_.setWiring([this](DataTableWindow& data) {
        QObject::connect(&data, &DataTableWindow::quitRequested, &data, [this] { quit(); });
    });

    QObject::connect(&main, &MainWindow::formulaMassRequested, &main, [this] {
        if (FormulaMassWindow* window = formulaMassWindow_.get())
            window->showAndRaise();
    });
    formulaMassWindow_.setWiring([this, &main](FormulaMassWindow& window) {
        QObject::connect(&window, &FormulaMassWindow::molarMassChosen, &main,
                         &MainWindow::showMolarMass);
        QObject::connect(&window, &FormulaMassWindow::workingRecorded, &window,
                         [this] { refreshWorking(); });
    });

    QObject::connect(&main, &MainWindow::workingRequested, &main, [this] {
        if (WorkingWindow* window = workingWindow_.get())
            window->showAndRaise();
    });
    workingWindow_.setWiring([&main](WorkingWindow& window) {
        QObject::connect(&main, &MainWindow::workingRecorded, &window, &WorkingWindow::refresh);
    });

    QObject::connect(&main, &MainWindow::elementExplorerRequested, &main, [this] {
        if (ElementExplorerWindow* window = elementExplorer_.get())
            window->showAndRaise();
    });
    QObject::connect(&main, &MainWindow::equationsRequested, &main, [this] {
        if (EquationsWindow* window = equationsWindow_.get())
            window->showAndRaise();
    });
    QObject::connect(&main, &MainWindow::titrationRequested, &main, [this] {
        if (TitrationWindow* window = titrationWindow_.get())
            window->showAndRaise();
    });
    // Every open window hears of a change of language and sets its texts again.
    settingsWindow_.setWiring([this](SettingsWindow& window) {
        QObject::connect(&window, &SettingsWindow::languageChosen, &window,
                         [this, &window](const QString& code) {
                             if (!chooseLanguage(code))
                                 services_.messages.show(
                                     &window, programTitle(),
                                     QCoreApplication::translate(
                                         "Program", "The choice of language could not be saved."));
                         });
    });
    QObject::connect(&main, &MainWindow::settingsRequested, &main, [this] {
        if (SettingsWindow* window = settingsWindow_.get())
            window->showAndRaise();
    });
    // Connected now, read only when first asked for: the choice is made in the settings window.
    QObject::connect(&conventions_, &ConventionChoice::changed, &main,
                     [this, &main] { conventionChanged(main); });

    QObject::connect(&main, &MainWindow::manualRequested, &main, [this] { showManual({}); });
    QObject::connect(&main, &MainWindow::aboutBoxRequested, &main, [this] {
        if (AboutBox* about = aboutBox_.get())
            bringToFront(about);
    });
}

// A setting that could not be saved is told once per run; the box that changed it then shows
// what is really stored.
bool Program::storeSetting(bool on, QWidget& window)
{
    const SettingStored stored = setting_.store(on);
    if (stored.firstProblem)
        services_.messages.show(&window, programTitle(), stored.problem);
    return stored.showTips;
}

void Program::refreshWorking()
{
    if (WorkingWindow* window = workingWindow_.existing())
        window->refresh();
}

void Program::conventionChanged(MainWindow& main)
{
    const auto view = massCalc_.setConvention(conventions_.current(), regionalDecimalSeparator());
    if (!view)
        return;
    if (PeriodicTableWindow* table = periodicTable_.existing())
        table->showCalculator(*view);
    main.showMolarMassFields(qtText(view->screen.massNeededField),
                             qtText(view->screen.concentrationField));
    working_.revise(view->working);
    refreshWorking();
}

void Program::showElementProperties(std::int16_t n)
{
    if (setup_.properties != nullptr)
        setup_.properties->showElementProperties(n);
    else if (DataTableWindow* data = dataTable_.get())
        data->showElementProperties(n);
}

QStringList Program::systemLanguages() const
{
    return setup_.systemLanguages.isEmpty() ? QLocale::system().uiLanguages()
                                            : setup_.systemLanguages;
}

bool Program::chooseLanguage(const QString& code)
{
    language_.apply(code.isEmpty() ? shippedLanguageFor(systemLanguages()) : code);
    return storeLanguageSetting(code);
}

void Program::showManual(const QStringList& topics)
{
    ManualWindow* help = helpWindow_.get();
    if (help == nullptr)
        return;
    if (topics.isEmpty())
        help->showContents();
    else
        help->showTopic(topics);
    bringToFront(help);
}

void Program::quit()
{
    if (quitting_)
        return;
    quitting_ = true;
    if (setup_.quit) {
        setup_.quit();
        quitting_ = false;
        return;
    }
    // Closing the main window would ask to quit again; the flag keeps that a no-op.
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

}  // namespace titrava
