#include <windows/cli/command_line.h>

#include <logic/cli/command_modes.h>
#include <logic/cli/command_options.h>
#include <logic/text/shown_text.h>
#include <logic/text/translate.h>
#include <windows/cli/convention_option.h>
#include <windows/cli/mode_context.h>
#include <windows/common/language.h>
#include <windows/common/settings_files.h>
#include <windows/common/text_bridge.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace titrava {
namespace {

// The command line speaks the program's language as well: the setting's, else the system's.
// Made once the core application exists, which the translators need.
class CommandLineLanguage {
public:
    CommandLineLanguage() : switch_(QCoreApplication::applicationDirPath())
    {
        // Before the language setting is read: a FIFO in the settings' place would block.
        const QList<SettingsProblem> problems = protectSettingsFiles();
        switch_.apply(startLanguage(QLocale::system().uiLanguages()));
        for (const SettingsProblem& problem : problems)
            printError(std::cerr, QCoreApplication::translate("CommandLine", "warning: %1")
                                      .arg(settingsProblemText(problem))
                                      .toStdString());
    }

private:
    LanguageSwitch switch_;
};

using Args = std::vector<std::string>;

int failed(const Failure& failure)
{
    printError(std::cerr, failure.message);
    return 1;
}

// A mode that calculates under a convention has it taken out of its arguments first, so that
// its warnings and refusals come before anything else.
int runMode(const ModeRow& mode, Args args)
{
    std::optional<Convention> convention;
    if (takesOption(mode, kConventionOption)) {
        convention = takeConvention(args, QCoreApplication::applicationDirPath(), std::cerr);
        if (!convention)
            return 1;
    }
    ProgramModeContext context(std::move(convention));
    return mode.run(args, context);
}

// The application a mode needs: a core one, or for an image one on the offscreen platform,
// since widgets draw it but no display is needed.
std::unique_ptr<QCoreApplication> modeApplication(int& argc, char* argv[], bool image)
{
    if (!image)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own remarks about the missing desktop would only hide our errors.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    return app;
}

// A mode's results are only delivered once standard output has taken them: a full disk or a
// reader that went away is a failure like any other.
int outputDelivered(int status, bool closed)
{
    std::cout.flush();
    const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return status;
    const int error = errno;
    const std::string reason = closed       ? translate("CommandLine", "it is closed")
                               : error != 0 ? std::strerror(error)
                                            : "?";
    printError(std::cerr,
               fillText(translate("CommandLine", "the results could not be written to standard "
                                                 "output: %1"),
                        {reason}));
    return 1;
}

// Whether standard output was closed when the program started. Its descriptor is then held
// on a file that takes no writes, so that no file the mode opens takes its place and receives
// the results.
bool holdClosedStandardOutput()
{
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1)
        return false;
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && fd != STDOUT_FILENO) {
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    return true;
}

// Qt's options, which the windows take; one or two dashes, as Qt reads them.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {{"platform", true},
                                   {"platformpluginpath", true},
                                   {"platformtheme", true},
                                   {"plugin", true},
                                   {"qwindowgeometry", true},
                                   {"qwindowicon", true},
                                   {"qwindowtitle", true},
                                   {"style", true},
                                   {"stylesheet", true},
                                   {"session", true},
                                   {"display", true},
                                   {"geometry", true},
                                   {"title", true},
                                   {"name", true},
                                   {"reverse", false},
                                   {"widgetcount", false},
                                   {"nograb", false},
                                   {"dograb", false},
                                   {"sync", false}};

const QtOption* qtOption(std::string_view arg)
{
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        // Qt reads the style's options also as -style=NAME.
        if (arg == option.name ||
            (option.name.starts_with("style") && arg.starts_with(option.name) &&
             arg.size() > option.name.size() && arg[option.name.size()] == '='))
            return &option;
    }
    return nullptr;
}

// Without a mode the windows open: Qt takes its own options, and anything else would be
// dropped unseen.
std::optional<Failure> windowArgumentsProblem(const Args& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!looksLikeOption(arg))
            return unexpectedArgument(arg);
        const QtOption* option = qtOption(arg);
        if (option == nullptr)
            return unknownOption(arg);
        if (option->takesValue && arg.find('=') == std::string::npos) {
            if (i + 1 >= args.size())
                return fail(fillText(translate("CommandLine", "%1 needs a value"), {arg}));
            ++i;
        }
    }
    return std::nullopt;
}

// Said before anything else, in the user's language: the text is made once the translator is
// in place.
template <class Refusal>
int refuse(int argc, char* argv[], Refusal refusal)
{
    QCoreApplication core(argc, argv);
    const CommandLineLanguage language;
    return failed(refusal());
}

QtMessageHandler windowStartPrevious = nullptr;

void windowStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        windowStartPrevious(type, context, text);
        return;
    }
    // No translator is installed yet: the pattern stays English, like Qt's own text.
    std::string said = text.simplified().toStdString();
    printError(std::cerr,
               fillText(translate("CommandLine", "the windows could not open: %1"), {said}));
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace

WindowStartGuard::WindowStartGuard()
{
    windowStartPrevious = qInstallMessageHandler(windowStartMessage);
}

WindowStartGuard::~WindowStartGuard()
{
    qInstallMessageHandler(windowStartPrevious);
}

std::optional<int> runCommandLine(int argc, char* argv[])
{
    const Args args(argv + 1, argv + argc);
    const ModeRow* mode = nullptr;
    for (const std::string& arg : args) {
        // Before its mode it would be lost on the windows or on a mode that calculates nothing.
        if (arg == kConventionOption)
            return refuse(argc, argv, [] {
                return fail(translate("CommandLine",
                                      "--convention goes after the mode it is for, as in: "
                                      "titrava --molar-mass --convention school-whole CuSO4"));
            });
        if ((mode = findMode(arg)) != nullptr)
            break;
    }
    if (mode == nullptr) {
        if (windowArgumentsProblem(args))
            return refuse(argc, argv, [&args] { return *windowArgumentsProblem(args); });
        return std::nullopt;
    }
    // A reader that goes away is told of like a full disk, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const bool outClosed = holdClosedStandardOutput();
    const auto app = modeApplication(argc, argv, asksForPicture(*mode, args));
    const CommandLineLanguage language;
    return outputDelivered(runMode(*mode, args), outClosed);
}

}  // namespace titrava
