// Shows one of the program's windows on its own, for screenshots under Xvfb:
//   windows_showcase <main|concentration|aboutpage|masscalc|properties|tip|about> <folder>
// Prints the window's frame geometry as WxH+X+Y for cropping the screen image.
#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/frm_about.h>
#include <titrava/windows/frm_tip.h>
#include <titrava/windows/program.h>
#include <titrava/windows/tab_strip.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: windows_showcase <window> <program folder>\n");
        return 2;
    }
    const QString which = QString::fromLocal8Bit(argv[1]);
    titrava::Module1 shared;
    titrava::ProgramSetup setup;
    setup.programDir = QString::fromLocal8Bit(argv[2]);
    titrava::Program program(shared, std::move(setup));
    program.setting().store(which == QStringLiteral("tip"));
    program.start();
    QWidget* shown = &program.form1();
    if (which == QStringLiteral("concentration") || which == QStringLiteral("aboutpage")) {
        program.form1().ui.SSTab1->setCurrentIndex(which == QStringLiteral("concentration") ? 1
                                                                                            : 2);
    } else if (which == QStringLiteral("masscalc")) {
        program.form1().ui.Command3->click();
        shown = program.existingForm2();
        // Sodium, then chlorine: the molar mass of table salt.
        program.existingForm2()->ui.Command1[11]->click();
        program.existingForm2()->ui.Command1[17]->click();
    } else if (which == QStringLiteral("properties")) {
        program.form1().ui.Command6->click();
        shown = program.existingForm2();
    } else if (which == QStringLiteral("tip")) {
        shown = program.existingTipWindow();
    } else if (which == QStringLiteral("about")) {
        program.form1().ui.mnuAbout->trigger();
        shown = program.existingAboutBox();
    }
    if (shown != &program.form1())
        program.form1().hide();
    QTimer::singleShot(300, [shown] {
        const QRect frame = shown->frameGeometry();
        std::printf("%dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
