// titrava: the chemistry calculator's program.
#include <logic/elements/module1.h>
#include <titrava/version.h>
#include <windows/cli/command_line.h>
#include <windows/common/program_icon.h>
#include <windows/common/program_title.h>
#include <windows/common/settings_files.h>
#include <windows/program/program.h>

#include <QApplication>
#include <QMessageBox>
#include <optional>

int main(int argc, char* argv[])
{
    if (const auto status = titrava::runCommandLine(argc, argv))
        return *status;
    // Before anything reads a setting.
    const QList<titrava::SettingsProblem> settingsProblems = titrava::protectSettingsFiles();
    std::optional<titrava::WindowStartGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setOrganizationName(QStringLiteral("titrava"));
    QApplication::setApplicationName(QStringLiteral("titrava"));
    QApplication::setApplicationVersion(QString::fromLatin1(titrava::kVersionText));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.titrava.Titrava"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(titrava::programIcon());

    titrava::Module1 shared;
    titrava::ProgramSetup setup;
    setup.programDir = QApplication::applicationDirPath();
    titrava::Program program(shared, std::move(setup));
    program.start();
    for (const titrava::SettingsProblem& problem : settingsProblems)
        QMessageBox::warning(nullptr, titrava::programTitle(),
                             titrava::settingsProblemText(problem));
    return QApplication::exec();
}
