#include "titration_text.h"

#include <logic/text/translate.h>
#include <logic/titration/measured_titration.h>

#include <cmath>
#include <fstream>
#include <string>
#include <system_error>

namespace titrava {
namespace {

constexpr double kMinPh = -2;
constexpr double kMaxPh = 16;

Failure lineFailure(std::size_t line, const char* pattern, std::string_view detail)
{
    return fail(fillText(translate("Titration", pattern), {std::to_string(line), detail}), line);
}

// Split at each tab, semicolon or separating comma, or else at runs of blanks.
std::vector<std::string_view> fieldsOf(std::string_view line, char decimalSeparator)
{
    const bool commaIsDecimal =
        decimalSeparator == ',' && line.find_first_of("\t; ") != std::string_view::npos;
    const std::string_view marks = commaIsDecimal ? "\t;" : "\t;,";
    const bool marked = line.find_first_of(marks) != std::string_view::npos;
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (true) {
        const std::size_t end = line.find_first_of(marked ? marks : " ", i);
        const auto field = titration::trimmed(line.substr(i, end - i));
        if (marked || !field.empty())
            fields.push_back(field);
        if (end == std::string_view::npos)
            return fields;
        i = end + 1;
    }
}

}  // namespace

Result<std::vector<MeasuredPoint>> readMeasuredPoints(std::string_view text, char decimalSeparator)
{
    std::vector<MeasuredPoint> points;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = titration::trimmed(text.substr(start, end - start));
        ++lineNumber;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        start = end + 1;
        if (line.empty())
            continue;
        const auto fields = fieldsOf(line, decimalSeparator);
        const auto volume = titration::readDatum(fields[0], decimalSeparator);
        if (!volume && points.empty())
            continue;  // a heading
        if (fields.size() != 2)
            return lineFailure(
                lineNumber,
                TITRAVA_TEXT_NOOP(
                    "Titration",
                    "Line %1: expected two values, a volume and a pH; this line has %2."),
                std::to_string(fields.size()));
        if (!volume)
            return lineFailure(lineNumber,
                               TITRAVA_TEXT_NOOP("Titration", "Line %1: “%2” is not a volume."),
                               fields[0]);
        const auto ph = titration::readDatum(fields[1], decimalSeparator);
        if (!ph)
            return lineFailure(lineNumber,
                               TITRAVA_TEXT_NOOP("Titration", "Line %1: “%2” is not a pH."),
                               fields[1]);
        if (volume->value < 0)
            return lineFailure(
                lineNumber, TITRAVA_TEXT_NOOP("Titration", "Line %1: the volume %2 is below zero."),
                volume->text);
        if (ph->value < kMinPh || ph->value > kMaxPh)
            return lineFailure(
                lineNumber,
                TITRAVA_TEXT_NOOP("Titration", "Line %1: a pH of %2 is outside -2 to 16."),
                ph->text);
        if (!points.empty() && !(volume->value > points.back().volume))
            return lineFailure(
                lineNumber,
                TITRAVA_TEXT_NOOP("Titration",
                                  "Line %1: the volume %2 does not rise from the line before."),
                volume->text);
        points.push_back(MeasuredPoint{volume->value, ph->value, lineNumber});
    }
    if (points.empty())
        return fail(translate("Titration", "The readings hold no volume and pH."));
    return points;
}

Result<std::vector<MeasuredPoint>> readMeasuredFile(const std::filesystem::path& path,
                                                    char decimalSeparator)
{
    const std::string name = path.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return fail(fillText(translate("Titration", "The file %1 cannot be read."), {name}));
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return fail(fillText(translate("Titration", "The file %1 cannot be read."), {name}));
    if (size > kMaxMeasuredFileBytes)
        return fail(fillText(translate("Titration", "The file %1 is larger than 4 MB."), {name}));
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return fail(fillText(translate("Titration", "The file %1 cannot be read."), {name}));
    std::string_view view = text;
    if (view.substr(0, 3) == "\xEF\xBB\xBF")
        view.remove_prefix(3);
    return readMeasuredPoints(view, decimalSeparator);
}

std::optional<MeasuredEndPoint> measuredEndPoint(const std::vector<MeasuredPoint>& points)
{
    std::optional<MeasuredEndPoint> best;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto& a = points[i - 1];
        const auto& b = points[i];
        const double slope = (b.ph - a.ph) / (b.volume - a.volume);
        if (!best || std::fabs(slope) > std::fabs(best->slope))
            best = MeasuredEndPoint{(a.volume + b.volume) / 2, (a.ph + b.ph) / 2, slope};
    }
    return best;
}

}  // namespace titrava
