#pragma once
// pH readings taken during a titration, pasted as text or read from a CSV file, and the end
// point they show.
//
// One reading a line: the volume added, then the pH. Fields are separated by a tab, a
// semicolon, a comma or blanks. Where the decimal separator is a comma, a line with a tab, a
// semicolon or a blank between its fields reads its commas as decimal separators (as
// spreadsheets of those regions write it); one without reads them as separators, the numbers
// then written with the point. Blank lines are skipped, and so are lines
// before the first reading whose first field is not a number (headings). Volumes must rise
// from line to line.

#include <logic/numbers/result.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace titrava {

inline constexpr std::size_t kMaxMeasuredFileBytes = 4 * 1024 * 1024;

struct MeasuredPoint {
    double volume = 0;
    double ph = 0;
    std::size_t line = 0;  // 1-based, where it was read
};

// A failure names its line (Failure::line and the message).
Result<std::vector<MeasuredPoint>> readMeasuredPoints(std::string_view text, char decimalSeparator);
// The same from a file of at most kMaxMeasuredFileBytes; a UTF-8 byte-order mark is skipped.
Result<std::vector<MeasuredPoint>> readMeasuredFile(const std::filesystem::path& path,
                                                    char decimalSeparator);

// Where the pH changes fastest: the middle of the two neighbouring readings with the largest
// |dpH/dV| between them. Nothing with fewer than two readings.
struct MeasuredEndPoint {
    double volume = 0;
    double ph = 0;
    double slope = 0;  // dpH/dV there
};

std::optional<MeasuredEndPoint> measuredEndPoint(const std::vector<MeasuredPoint>& points);

}  // namespace titrava
