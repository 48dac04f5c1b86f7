#pragma once
// Comma-separated text as spreadsheets read it: UTF-8, CR LF after every row, a field
// quoted when it holds a comma, a quote, a line break or leading or trailing blanks. Text that
// a spreadsheet would run as a formula (=, +, -, @, a tab or a return first, and no number)
// gets an apostrophe in front, which spreadsheets show as text: "'=SUM(A1)".

#include <string>
#include <string_view>
#include <vector>

namespace titrava {

std::string csvField(std::string_view text);

// One row, CR LF included.
std::string csvRow(const std::vector<std::string>& fields);

}  // namespace titrava
