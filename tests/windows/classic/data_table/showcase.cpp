// The data table window after Plot!, on its plot page, for screenshots under Xvfb:
//   data_table_showcase <program folder> <atomic number> <property heading>
//                       [scrolled|menu|print <pdf file>|image <png or svg file>]
// With "-" as the heading, the properties page without a plot; with "scrolled", the period
// list turned to its end by the mouse wheel over the period chart; with "menu", the period
// plot's context menu open as well; with "print" or "image", the plots printed to an A4 PDF
// or saved as a picture, as their menu does, and the program ends.
// Prints the window's frame geometry as WxH+X+Y for cropping the screen image.
#include <titrava/testing/window_lookup.h>
#include <windows/classic/data_table_window.h>
#include <windows/common/tab_strip.h>
#include <windows/program/program.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <cstring>

using titrava::testing::control;
using titrava::testing::findWindow;

namespace {

// A message box would wait for a click that never comes (the small table has gaps).
class MessagesOnStandardError final : public titrava::MessageBoxes {
public:
    void show(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: data_table_showcase <program folder> <atomic number> <property heading>\n");
        return 2;
    }
    titrava::Module1 shared;
    MessagesOnStandardError messages;
    titrava::ProgramSetup setup;
    setup.programDir = QString::fromLocal8Bit(argv[1]);
    setup.messages = &messages;
    titrava::StartupSetting().store(false);
    titrava::Program program(shared, std::move(setup));
    program.start();
    QWidget& main = *findWindow(QStringLiteral("Form1"));
    control<QPushButton>(main, "Command6").click();
    QWidget& table = *findWindow(QStringLiteral("Form2"));
    control<QPushButton>(table, QStringLiteral("Command1(%1)").arg(std::atoi(argv[2]))).click();
    QWidget* window = findWindow(QStringLiteral("Form3"));
    if (window == nullptr)
        return 1;
    main.hide();
    table.hide();
    if (std::strcmp(argv[3], "-") != 0) {
        control<titrava::TabStrip>(*window, "SSTab1").setCurrentIndex(1);
        auto& list = control<QComboBox>(*window, "Combo1");
        list.setCurrentIndex(list.findText(QString::fromLocal8Bit(argv[3])));
        control<QPushButton>(*window, "Command2").click();
    }
    if (argc > 4 && std::strcmp(argv[4], "scrolled") == 0) {
        QWidget& picture = control<QWidget>(*window, "Picture1");
        for (int turn = 0; turn < 50; ++turn) {
            QWheelEvent wheel(QPointF(50, 50), picture.mapToGlobal(QPointF(50, 50)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(&picture, &wheel);
        }
    }
    if (argc > 5 && std::strcmp(argv[4], "print") == 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(argv[5]));
        printer.setPageSize(QPageSize(QPageSize::A4));
        qobject_cast<titrava::DataTableWindow*>(window)->printPlots(printer);
        return 0;
    }
    if (argc > 5 && std::strcmp(argv[4], "image") == 0) {
        const QString problem = qobject_cast<titrava::DataTableWindow*>(window)->writePlotImage(
            QString::fromLocal8Bit(argv[5]));
        std::fprintf(stderr, "%s", problem.toLocal8Bit().constData());
        return problem.isEmpty() ? 0 : 1;
    }
    const bool menu = argc > 4 && std::strcmp(argv[4], "menu") == 0;
    if (menu)
        QTimer::singleShot(600, [window] {
            QWidget& area = control<QWidget>(*window, "Picture1");
            const QPoint at(150, 100);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, area.mapToGlobal(at));
            QApplication::sendEvent(&area, &event);
        });
    QTimer::singleShot(300, [window, menu] {
        // The menu reaches past the window's right edge.
        const QRect frame = window->frameGeometry().adjusted(0, 0, menu ? 160 : 0, 0);
        std::printf("%dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
