#include <windows/cli/convention_option.h>

#include <logic/cli/command_options.h>
#include <logic/conventions/convention_set.h>
#include <logic/text/shown_text.h>
#include <windows/common/convention_choice.h>

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace titrava {
namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("CommandLine", source);
}

QString knownNames(const QString& programDir)
{
    QStringList names;
    for (const auto& c : loadProgramConventions(programDir).conventions)
        names << QString::fromStdString(c.name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

std::optional<Convention> takeConvention(std::vector<std::string>& args, const QString& programDir,
                                         std::ostream& err)
{
    std::string name;
    const auto option = std::find(args.begin(), args.end(), kConventionOption);
    if (option != args.end()) {
        if (std::next(option) == args.end()) {
            printError(err, text(QT_TRANSLATE_NOOP(
                                     "CommandLine",
                                     "--convention needs a name; the conventions known are %1"))
                                .arg(knownNames(programDir))
                                .toStdString());
            return std::nullopt;
        }
        name = *std::next(option);
        args.erase(option, std::next(option, 2));
        if (std::find(args.begin(), args.end(), kConventionOption) != args.end()) {
            printError(err, text(QT_TRANSLATE_NOOP("CommandLine", "--convention is given twice"))
                                .toStdString());
            return std::nullopt;
        }
    }
    std::vector<std::string> problems;
    auto chosen = commandLineConvention(programDir, name, problems);
    for (const auto& problem : problems)
        printError(err, text(QT_TRANSLATE_NOOP("CommandLine", "warning: %1"))
                            .arg(QString::fromStdString(problem))
                            .toStdString());
    if (!chosen) {
        printError(err, chosen.failure().message);
        return std::nullopt;
    }
    return std::move(chosen.value());
}

}  // namespace titrava
