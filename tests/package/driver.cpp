// Drives the installed program through its windows as a user would, without any hook in the
// program: the package test loads this library into it with LD_PRELOAD. Qt calls start() when
// the program makes its application object; the steps run once its event loop turns.
// Each step prints what it saw; a step that fails ends the program with status 3.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <link.h>
#include <string>

namespace {

constexpr int kStepMilliseconds = 200;
constexpr int kWatchdogMilliseconds = 30000;

QWidget* window(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    return nullptr;
}

template <typename Widget>
Widget* child(QWidget* parent, const std::function<bool(Widget*)>& wanted)
{
    if (parent != nullptr)
        for (Widget* w : parent->findChildren<Widget*>())
            if (wanted(w))
                return w;
    return nullptr;
}

QPushButton* button(QWidget* parent, const QString& text)
{
    return child<QPushButton>(parent, [&](QPushButton* b) { return b->text() == text; });
}

QLabel* labelWith(QWidget* parent, const QString& text)
{
    return child<QLabel>(parent, [&](QLabel* l) { return l->text().contains(text); });
}

bool check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    std::fflush(stdout);
    if (!ok)
        QCoreApplication::exit(3);
    return ok;
}

// The path of the loaded library whose file name contains `name`, or nothing.
std::string loadedLibrary(const std::string& name)
{
    struct Search {
        std::string name;
        std::string found;
    } search{"/" + name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            auto& s = *static_cast<Search*>(out);
            const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (path.find(s.name) != std::string::npos)
                s.found = path;
            return 0;
        },
        &search);
    return search.found;
}

void afterPlot()
{
    QWidget* table = window(QStringLiteral("Data Table"));
    if (!check(table != nullptr, "the data table window stays open"))
        return;
    int surfaces = 0;
    for (int n = 1; n <= 4; ++n) {
        auto* chart = table->findChild<QWidget*>(QStringLiteral("Kurvex%1").arg(n));
        if (chart != nullptr && !chart->findChildren<QWidget*>().isEmpty())
            ++surfaces;
    }
    if (!check(surfaces == 4, "four charts with their surfaces") ||
        !check(labelWith(table, QStringLiteral("is freeware")) == nullptr,
               "the plotted values listed in place of the notice"))
        return;
    std::printf("chart library: %s\n", loadedLibrary("libKurvex.so").c_str());
    // Quit on the data table window ends the program.
    button(table, QStringLiteral("Quit"))->click();
}

void openDataTable()
{
    QPushButton* iron = button(window(QStringLiteral("Periodic Table")), QStringLiteral("Fe"));
    if (!check(iron != nullptr, "the periodic table shows its element buttons"))
        return;
    iron->click();
    QWidget* table = window(QStringLiteral("Data Table"));
    if (!check(table != nullptr, "the data table window opens") ||
        !check(labelWith(table, QStringLiteral("Iron")) != nullptr, "it names iron"))
        return;
    auto* property = table->findChild<QComboBox*>();
    QPushButton* plot = button(table, QStringLiteral("Plot!"));
    if (!check(property != nullptr && plot != nullptr, "it has a property list and Plot!"))
        return;
    property->setCurrentIndex(property->findText(QStringLiteral("Melting point /K")));
    if (!check(property->currentIndex() >= 0, "melting point is a property"))
        return;
    plot->click();
    QTimer::singleShot(kStepMilliseconds, afterPlot);
}

void openPeriodicTable()
{
    QWidget* main = window(QStringLiteral("Titrava"));
    QPushButton* open = button(main, QStringLiteral("Periodic Table of Elements"));
    if (!check(open != nullptr, "the main window offers the periodic table"))
        return;
    open->click();
    if (!check(labelWith(main, QStringLiteral("Ready")) != nullptr, "the element data loaded"))
        return;
    QTimer::singleShot(kStepMilliseconds, openDataTable);
}

void checkManual()
{
    QWidget* help = window(QStringLiteral("The main window - Titrava Manual"));
    auto* page = help != nullptr ? help->findChild<QTextBrowser*>() : nullptr;
    if (!check(page != nullptr, "F1 opens the manual at the main window's page") ||
        !check(page->toPlainText().contains(QStringLiteral("What mass of compound is needed?")),
               "the page is read from the package's manual"))
        return;
    std::printf("extras module: %s\n", loadedLibrary("libtitrava-extras.so").c_str());
    help->close();
    QTimer::singleShot(kStepMilliseconds, openPeriodicTable);
}

// A message box of the program would hold a step in its own event loop; this timer still
// fires there, names what is open and ends the program.
void watchdog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            std::printf("open: %s\n", qPrintable(w->windowTitle()));
    std::printf("FAILED: the steps did not finish\n");
    std::fflush(stdout);
    std::_Exit(3);
}

void openManual()
{
    QWidget* main = window(QStringLiteral("Titrava"));
    QWidget* tip = window(QStringLiteral("Chemist of the Day"));
    if (!check(main != nullptr, "the main window is shown") ||
        !check(tip != nullptr && labelWith(tip, QStringLiteral("was not found")) == nullptr,
               "the tip window shows a tip"))
        return;
    // The manual and printing load their libraries on first use only (Qt Svg may come with
    // Qt's own SVG icon plug-in).
    for (const char* late : {"libQt6Help", "libQt6Sql", "libQt6PrintSupport", "libtitrava-extras"})
        if (!check(loadedLibrary(late).empty(), late))
            return;
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(main, &f1);
    QTimer::singleShot(kStepMilliseconds, checkManual);
}

void start()
{
    QTimer::singleShot(kStepMilliseconds, openManual);
    QTimer::singleShot(kWatchdogMilliseconds, watchdog);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
