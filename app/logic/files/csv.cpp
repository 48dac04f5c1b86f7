#include <logic/files/csv.h>

namespace titrava {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A signed decimal number such as -1.5, +3 or -2.5e-7, with a point or a comma.
bool isNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// A spreadsheet runs a cell that starts like a formula: such text is written so that it shows
// as text instead, with an apostrophe before it in a quoted field.
bool startsLikeAFormula(std::string_view text)
{
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !isNumber(text);
}

bool needsQuotes(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") != std::string_view::npos)
        return true;
    // Spreadsheets trim unquoted blanks at the ends of a field.
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

}  // namespace

std::string csvField(std::string_view text)
{
    const bool formula = startsLikeAFormula(text);
    if (!formula && !needsQuotes(text))
        return std::string(text);
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvRow(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += csvField(fields[i]);
    }
    return row + "\r\n";
}

}  // namespace titrava
