// The data table window after Plot!, on its plot page, for screenshots under Xvfb:
//   form3_showcase <program folder> <atomic number> <property heading>
// With "-" as the heading, the properties page without a plot.
// Prints the window's frame geometry as WxH+X+Y for cropping the screen image.
#include <titrava/windows/form1.h>
#include <titrava/windows/form2.h>
#include <titrava/windows/form3.h>
#include <titrava/windows/program.h>
#include <titrava/windows/tab_strip.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: form3_showcase <program folder> <atomic number> <property heading>\n");
        return 2;
    }
    titrava::Module1 shared;
    titrava::ProgramSetup setup;
    setup.programDir = QString::fromLocal8Bit(argv[1]);
    titrava::Program program(shared, std::move(setup));
    program.setting().store(false);
    program.start();
    program.form1().ui.Command6->click();
    program.existingForm2()->ui.Command1[static_cast<std::size_t>(std::atoi(argv[2]))]->click();
    titrava::Form3* window = program.existingForm3();
    if (window == nullptr)
        return 1;
    program.form1().hide();
    program.existingForm2()->hide();
    if (std::strcmp(argv[3], "-") != 0) {
        window->ui.SSTab1->setCurrentIndex(1);
        window->ui.Combo1->setCurrentIndex(
            window->ui.Combo1->findText(QString::fromLocal8Bit(argv[3])));
        window->ui.Command2->click();
    }
    QTimer::singleShot(300, [window] {
        const QRect frame = window->frameGeometry();
        std::printf("%dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
