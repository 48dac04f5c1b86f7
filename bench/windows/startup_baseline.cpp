// The yardstick for the program's start-up: a minimal Qt main window with a tab widget,
// a menu bar, a status bar and 120 buttons.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    auto* tabs = new QTabWidget(&window);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Buttons"));
    tabs->addTab(new QWidget, QStringLiteral("Second"));
    tabs->addTab(new QWidget, QStringLiteral("Third"));
    for (int i = 0; i < 120; ++i) {
        auto* button = new QPushButton(QString::number(i + 1), page);
        button->setGeometry(4 + 26 * (i % 18), 4 + 26 * (i / 18), 25, 25);
    }
    window.setCentralWidget(tabs);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(489, 301);
    window.show();
    return QApplication::exec();
}
